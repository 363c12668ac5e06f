/*
 * Breaks a picture into vertical runs of ink, column by column, and answers questions about ink,
 * extent and connection from them. The runs of all columns lie in one list, and each column keeps
 * the indexes of its first and last. For pictures that are small enough, a table of running sums
 * is filled in the same pass, with the same way of counting as InkInRows.
 */
#include "recognition/tree/column_runs.h"

namespace {

constexpr int32_t kMaxRunsCompared = 4;
/// A block of 64 KB: 500 of them hold over four million runs, whatever the shape of the picture.
constexpr int32_t kRunsPerBlock = 8191;
constexpr int64_t kMaxSums = 1 << 19;

// Zero means no table, which FromPicture recognises by the capacity. 1,000 columns of 500 rows get
// one; 1,000 of 600 do not.
int64_t SumCount(int64_t columns, int64_t rows) {
    return columns * rows <= kMaxSums ? columns * rows : 0;
}

}  // namespace

THOfsetSet::THOfsetSet(const TBPicture& picture)
    : columns_(picture.Width(), TIndexHandle{}),
      runs_(kRunsPerBlock),
      width_(static_cast<int32_t>(columns_.Capacity())),
      sumRows_(picture.Height() + 3),
      sums_(SumCount(width_ + 1, sumRows_)) {
    FromPicture(picture);
}

// Table row r stands for picture row r - 1, and table column x + 1 sums picture columns 0 to x, so
// columns must be filled from left to right. Besides ink, the row just below each run counts. The
// difference of `through` at the last row and `before` at the first gives the InkInRows total.
void THOfsetSet::SumColumn(int32_t x, const TBPicture& picture) {
    const TInkSum* left = sums_.At(x * sumRows_);
    TInkSum* sum = sums_.At((x + 1) * sumRows_);
    int32_t count = 0, above = 0;
    for (int32_t row = 0, rows = sumRows_; row < rows; ++row) {
        const int32_t ink = picture.IsSet(x, row - 1);
        count += ink | above;
        above = ink;
        sum[row] = {left[row].through + count, left[row].before + count - ink};
    }
}

void THOfsetSet::FromPicture(const TBPicture& picture) {
    for (int32_t x = 0; x < width_; ++x) {
        if (sums_.Capacity() != 0) SumColumn(x, picture);
        TIndexHandle& column = columns_.Ref(x);
        for (int32_t y = 0; y < picture.Height(); ++y) {
            // Relies on IsSet being false below the picture, which ends a run that touches the
            // bottom.
            const int32_t start = y;
            while (picture.IsSet(x, y)) ++y;
            if (y == start) continue;
            if (!runs_.Append({start, y - start})) return;
            // Set only after the append has succeeded, so a column never names a run that is not
            // there.
            column.last = runs_.StoredCount() - 1;
            if (column.first < 0) column.first = column.last;
        }
    }
}

int32_t THOfsetSet::CountNonEmptyColumns() const {
    return static_cast<int32_t>(std::ranges::count_if(columns_.Elements(), &TIndexHandle::RunCount));
}

int32_t THOfsetSet::ColumnInk(int32_t column, int32_t& top, int32_t& bottom) const {
    const int32_t first = Handle(column).first;
    const int32_t count = ColumnSpan(column, top, bottom);
    int32_t ink = 0;
    for (int32_t k = 0; k < count; ++k) ink += Run(first + k).length;
    return ink;
}

// The bottom is the row after the last run, and gaps count towards the span. An empty column
// leaves both values as they were.
int32_t THOfsetSet::ColumnSpan(int32_t column, int32_t& top, int32_t& bottom) const {
    const TIndexHandle handle = Handle(column);
    if (handle.RunCount() == 0) return 0;
    top = Run(handle.first).start;
    bottom = Run(handle.last).End();
    return handle.RunCount();
}

bool THOfsetSet::ColumnsConnected(int32_t a, int32_t b) const {
    const int32_t count = Handle(a).RunCount();
    if (count == 0 || count != Handle(b).RunCount()) return false;
    const int32_t firstA = Handle(a).first, firstB = Handle(b).first;
    // Single runs must share a row: rows 2 to 4 and 4 to 7 do.
    if (count == 1) return Run(firstA).End() > Run(firstB).start && Run(firstB).End() > Run(firstA).start;
    for (int32_t k = 1; k < std::min(count, kMaxRunsCompared); ++k) {
        // With several runs, each must begin below the other column's previous run with at least
        // one row between. If that one ends before row 5, a start at 5 fails and 6 passes.
        if (Run(firstA + k).start <= Run(firstB + k - 1).End()) return false;
        if (Run(firstB + k).start <= Run(firstA + k - 1).End()) return false;
    }
    return true;
}

int32_t THOfsetSet::InkInRows(int32_t column, int32_t y1, int32_t y2) const {
    const TIndexHandle handle = Handle(column);
    int32_t ink = 0;
    for (int32_t k = 0; k < handle.RunCount(); ++k) {
        const THSegment& run = Run(handle.first + k);
        if (run.End() <= y1) continue;
        if (run.start > y2) break;
        // Also counts the row below a run that ends inside the range: rows 3 to 5 within 0 to 10
        // give 6 - 3 + 1 = 4. SumColumn counts alike, so change both together.
        ink += std::min(run.End(), y2) - std::max(run.start, y1) + 1;
    }
    return ink;
}

int32_t THOfsetSet::SumInkOfRuns(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    int32_t ink = 0;
    for (int32_t x = x1; x <= x2; ++x) ink += InkInRows(x, y1, y2);
    return ink;
}

bool THOfsetSet::AnyInk(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    for (int32_t x = std::max(x1, 0); x <= std::min(x2, width_ - 1); ++x) {
        // The extra row cannot cause a false hit, as InkInRows skips runs that end above y1.
        if (InkInRows(x, y1, y2) != 0) return true;
    }
    return false;
}

// Leaves the length untouched when no column has exactly one run, so the caller must set it
// beforehand.
void THOfsetSet::MaxSingleRunLength(int32_t& length) const {
    int32_t longest = 0;
    for (const TIndexHandle& column : columns_.Elements()) {
        if (column.RunCount() == 1) longest = std::max(longest, Run(column.first).length);
    }
    if (longest != 0) length = longest;
}

void THOfsetSet::TagEmptyColumns(int32_t tag) {
    for (TIndexHandle& column : columns_.Elements()) {
        if (column.RunCount() == 0) column.tag = tag;
    }
}

void THOfsetSet::SetTag(int32_t tag, int32_t first, int32_t last) {
    for (int32_t x = std::max(first, 0); x <= std::min(last, width_ - 1); ++x) columns_.Ref(x).tag = tag;
}
