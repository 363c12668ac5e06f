// TLineSpector: the picture of a piece of a line, measurements in it, and three ways to cut it into cells.
//
// A cell is no character but a landmark within one: a stem, a slanted stroke, the strokes round a counter. A
// derived class gets each cell as it is found, and may close columns to the rest of the cutting.
#pragma once

#include <memory>

#include "recognition/tree/column_runs.h"

/// Coordinates are the picture's, and both corners belong to a rectangle. All operations need a picture.
class TLineSpector {
public:
    virtual ~TLineSpector() = default;

    /// Opens every column that has ink.
    void SetPicture(std::unique_ptr<TBPicture> picture);
    const TBPicture& Picture() const { return *picture_; }

    /// The longest stroke that stands alone in its column. A picture without one keeps the earlier value.
    int32_t ReferenceHeight() const { return refHeight_; }

    bool IsColumnFree(int32_t column) const { return segments_->GetTag(column) < 0; }

    /// In percent, by the count of THOfsetSet::InkInRows; 0 for a rectangle without area.
    int32_t Density(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
        const int64_t area = (int64_t{x2} - x1 + 1) * (int64_t{y2} - y1 + 1);
        return area <= 0 ? 0 : static_cast<int32_t>(100 * int64_t{segments_->SumInk(x1, y1, x2, y2)} / area);
    }
    bool AnyInk(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    bool PixelAt(int32_t x, int32_t y) const { return picture_->IsSet(x, y); }
    bool TestProfile(const TTopProfile& profile) const { return picture_->ProbeMatches(profile); }
    void ScanSegment(TTopProfile& profile) const { picture_->CountTransitions(profile); }
    /// Narrows the columns to those with ink, sets the rows to the span of that ink and returns y2.
    int32_t TrimRect(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;

    /// Slanted stems.
    void CutCellsKind3();
    /// Solid columns.
    void CutCellsKind4();
    /// Columns of two to four runs.
    void CutCellsKind10x();

protected:
    virtual void RecogniseCellKind3(const TStemCell&) {}
    virtual void RecogniseCellKind4(const TColumnCell&) {}
    virtual void RecogniseCellKind10x(const TSegmentCell&) {}

    bool PictureIsWhole() const { return picture_->Error() == ErrorWord::None && segments_->Ok(); }
    void DropPicture();
    void RaiseReferenceHeight(int32_t minimum) { refHeight_ = std::max(refHeight_, minimum); }
    int32_t InkColumnCount() const { return segments_->CountNonEmptyColumns(); }
    void CloseColumns(int32_t first, int32_t last) { segments_->SetTag(kClosed, first, last); }
    void OpenInkColumns();

private:
    static constexpr int32_t kClosed = 0;

    int32_t refHeight_ = 0;
    std::unique_ptr<TBPicture> picture_;
    std::unique_ptr<THOfsetSet> segments_;
};
