// An image that a caller lends only to be looked at, drawn where it lies: no copy of it is made, and nothing
// of a window, so it may be larger than a page.
#pragma once

#include <optional>

#include "imaging/image/row_drawing.h"
#include "imaging/image/stored_dib.h"

/// Takes what TRKDib::CopyFromBytes takes, but up to kMaxImageSide a side. The caller keeps the bytes alive
/// and unmoved while the view is used.
class TLentDib {
public:
    explicit TLentDib(ByteView packedImage) : stored_(ParseLentDib(packedImage)) {}

    bool HasImage() const { return stored_.has_value(); }
    /// 0 without an image.
    int32_t Width() const { return stored_ ? stored_->header.biWidth : 0; }
    int32_t Height() const { return stored_ ? stored_->header.biHeight : 0; }

    /// As TRKDib::Draw draws the page image that CopyFromBytes makes of the same bytes. Nothing without an
    /// image.
    void Draw(HDC dc, const RECT& destination, const RECT& source, bool whiten,
              TMonoReach reach = TMonoReach::BeforeLastColumn) const;

private:
    std::optional<TStoredDib> stored_;
};
