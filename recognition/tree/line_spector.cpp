/*
 * Keeps a picture and the runs cut from it as a pair that is set and dropped together, and uses
 * the column tags to tell the cutting which columns are still open.
 */
#include "recognition/tree/line_spector.h"

void TLineSpector::SetPicture(std::unique_ptr<TBPicture> picture) {
    picture_ = std::move(picture);
    segments_ = std::make_unique<THOfsetSet>(*picture_);
    segments_->TagEmptyColumns(kClosed);
    segments_->MaxSingleRunLength(refHeight_);
}

void TLineSpector::DropPicture() {
    picture_.reset();
    segments_.reset();
}

void TLineSpector::OpenInkColumns() {
    segments_->SetTagAll(TIndexHandle::kNoTag);
    segments_->TagEmptyColumns(kClosed);
}

bool TLineSpector::AnyInk(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return y1 <= y2 && segments_->AnyInk(x1, y1, x2, y2);
}

int32_t TLineSpector::TrimRect(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const {
    while (x1 < x2 && segments_->IsColumnEmpty(x1)) ++x1;
    while (x2 > x1 && segments_->IsColumnEmpty(x2)) --x2;
    // The rows start inverted, so that the first column with ink sets both. A rectangle without
    // ink returns 0 and leaves y1 at the picture's height.
    y1 = picture_->Height();
    y2 = 0;
    for (int32_t x = x1; x <= x2; ++x) {
        int32_t top = y1, bottom = y2;
        segments_->ColumnSpan(x, top, bottom);
        y1 = std::min(y1, top);
        y2 = std::max(y2, bottom);
    }
    return y2;
}
