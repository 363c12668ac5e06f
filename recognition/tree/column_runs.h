// THOfsetSet: a picture cut into vertical runs of ink, column by column, with a tag on each column.
#pragma once

#include "foundation/records/data_set.h"
#include "recognition/tree/picture.h"

struct THSegment {
    /// One past the last row.
    int32_t End() const { return start + length; }

    int32_t start, length;
};

/// A column's first and last run, both -1 without ink, and its tag.
struct TIndexHandle {
    static constexpr int32_t kNoTag = -1;

    int32_t RunCount() const { return first < 0 ? 0 : last - first + 1; }

    int32_t first = -1, last = -1, tag = kNoTag;
};

using THLinesList = TDataArray<uint32_t, TIndexHandle>;
using THSegmentList = TDataSet<THSegment>;

/// A column beyond the picture is empty and has no tag.
class THOfsetSet {
public:
    explicit THOfsetSet(const TBPicture& picture);

    /// False when there was no memory for some of the runs.
    bool Ok() const { return columns_.Error() == ErrorWord::None && runs_.Error() == ErrorWord::None; }

    bool IsColumnEmpty(int32_t column) const { return Handle(column).RunCount() == 0; }
    int32_t CountNonEmptyColumns() const;

    /// The column's ink pixels, and the rows that they span. An empty column leaves top and bottom.
    int32_t ColumnInk(int32_t column, int32_t& top, int32_t& bottom) const;
    /// The same with the number of runs.
    int32_t ColumnSpan(int32_t column, int32_t& top, int32_t& bottom) const;
    /// Whether both columns cross the same strokes.
    bool ColumnsConnected(int32_t a, int32_t b) const;

    /// Both rows belong to the window. A run that ends inside it counts one row more than it has; the trained
    /// densities rest on that. Upside down (y1 > y2), a run that crosses the window whole counts y2 - y1 + 1.
    int32_t InkInRows(int32_t column, int32_t y1, int32_t y2) const;
    /// The same over the columns x1 to x2; in constant time, unless the picture is far larger than text or
    /// the window is upside down.
    int32_t SumInk(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
        x1 = std::max(x1, 0);
        x2 = std::min(x2, width_ - 1);
        if (x1 > x2) return 0;
        if (sums_.Capacity() == 0 || y1 > y2) return SumInkOfRuns(x1, y1, x2, y2);
        const TInkSum* left = sums_.Elements().data() + x1 * sumRows_;
        const TInkSum* right = sums_.Elements().data() + (x2 + 1) * sumRows_;
        const int32_t top = std::clamp(y1 + 1, 0, sumRows_ - 1), bottom = std::clamp(y2 + 1, 0, sumRows_ - 1);
        return right[bottom].through - left[bottom].through - right[top].before + left[top].before;
    }
    bool AnyInk(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;

    /// The longest run of the columns that have just one. Without such a column the length stays.
    void MaxSingleRunLength(int32_t& length) const;

    void TagEmptyColumns(int32_t tag);
    void SetTag(int32_t tag, int32_t first, int32_t last);
    void SetTagAll(int32_t tag) { SetTag(tag, 0, width_); }
    int32_t GetTag(int32_t column) const { return Handle(column).tag; }

private:
    /// Running sums over the columns to the left of a point: what a window from above the picture counts down
    /// to the point's row, and how much of that a window that starts in this row leaves out.
    struct TInkSum {
        int32_t through, before;
    };

    void FromPicture(const TBPicture& picture);
    void SumColumn(int32_t x, const TBPicture& picture);
    int32_t SumInkOfRuns(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;

    TIndexHandle Handle(int32_t column) const {
        const TIndexHandle* handle = columns_.At(static_cast<uint32_t>(column));
        return handle ? *handle : TIndexHandle{};
    }
    const THSegment& Run(int32_t index) const { return *runs_.Stored(index); }

    THLinesList columns_;
    THSegmentList runs_;
    int32_t width_;
    /// From the row above the picture to two below it, where the last run has ended.
    int32_t sumRows_;
    /// Empty when they would take too much memory.
    TDataArray<int32_t, TInkSum> sums_;
};
