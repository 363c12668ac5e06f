// A file in memory, for libtiff to read or write.
#pragma once

#include <optional>

#include "foundation/counted_memory.h"

/// Begins as an empty file that grows as it is written.
class TFileMapper {
public:
    enum class Origin { Start = 0, Current = 1, End = 2 };

    /// Becomes a read-only file of these bytes, which stay the caller's.
    void Attach(ByteView bytes);
    void Clear() { *this = {}; }

    int64_t Length() const { return static_cast<int64_t>(Content().size()); }

    /// The bytes written: all, or none when the file is read-only or memory runs out.
    size_t Write(ByteView bytes);
    /// The bytes read, which are fewer at the end of the file.
    size_t Read(ByteSpan bytes);
    /// The new position, which is never negative. Passing the end lengthens a file that can be written.
    int64_t Seek(int64_t offset, Origin origin);

    /// What was written; no block if any of it was lost. The file is empty afterwards.
    TCountedBlock TakeBlock();

private:
    ByteView Content() const { return attached_ ? *attached_ : block_.Span().first(length_); }
    bool Lengthen(int64_t length);

    std::optional<ByteView> attached_;
    /// Its size is the capacity.
    TCountedBlock block_;
    uint32_t length_ = 0;
    int64_t position_ = 0;
    bool failed_ = false;
};
