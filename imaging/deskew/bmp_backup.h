// A copy of a page that may be worked on freely.
#pragma once

#include "foundation/global_memory.h"
#include "imaging/image/bmp_handle.h"

/// The view is of the page itself.
class TBMPBackUp : public TBMPHandle {
public:
    explicit TBMPBackUp(HGLOBAL page) : TBMPHandle(page), error_(CopyDib()) {}

    ErrorWord Error() const { return error_; }
    /// The packed image of the copy; null after a failure.
    HGLOBAL Copy() const { return copy_.Handle(); }

private:
    ErrorWord CopyDib() {
        const ErrorWord error = copy_.Allocate(TotalSize());
        if (error == ErrorWord::None)
            MemCopy(copy_.Address(), TLockedBlock(Handle()).Span().data(), TotalSize());
        return error;
    }

    TStorageBlock copy_;
    ErrorWord error_;
};
