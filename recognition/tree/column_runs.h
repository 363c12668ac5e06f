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
    /// densities rest on that.
    int32_t InkInRows(int32_t column, int32_t y1, int32_t y2) const;
    int32_t SumInk(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    bool AnyInk(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;

    /// The longest run of the columns that have just one. Without such a column the length stays.
    void MaxSingleRunLength(int32_t& length) const;

    void TagEmptyColumns(int32_t tag);
    void SetTag(int32_t tag, int32_t first, int32_t last);
    void SetTagAll(int32_t tag) { SetTag(tag, 0, width_); }
    int32_t GetTag(int32_t column) const { return Handle(column).tag; }

private:
    void FromPicture(const TBPicture& picture);

    TIndexHandle Handle(int32_t column) const {
        const TIndexHandle* handle = columns_.At(static_cast<uint32_t>(column));
        return handle ? *handle : TIndexHandle{};
    }
    const THSegment& Run(int32_t index) const { return *runs_.Stored(index); }

    THLinesList columns_;
    THSegmentList runs_;
    int32_t width_;
};
