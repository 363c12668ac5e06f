#include "imaging/layout/page2_analizator.h"

namespace {

constexpr int32_t kSpareMapColumns = 10;
constexpr int32_t kRowsPerReport = 10;
/// The scan of the cells takes all of its progress range but the last eleventh.
constexpr double kProgressPerRow = 1.1;

/// A cell, or a run of cells, with more black pixels than this is dense.
constexpr uint32_t kDensePixels = 16;
constexpr uint32_t kMinColumnPixels = 160;

/// Pieces further apart than this many line pitches are never joined.
constexpr int32_t kMaxGapInPitches = 4;
/// A piece of so few lines is the rest of a heading or of a line, not a column of its own.
constexpr int32_t kMaxLinesOfPiece = 2;
constexpr int32_t kMinLinePitch = 2;
/// A margin that goes on for more line pitches than this is the gutter between two columns.
constexpr int32_t kGutterInPitches = 12;

/// A cell with more black pixels than this may be part of a vertical bar.
constexpr uint32_t kBarPixels = 32;
constexpr int32_t kMinBarCells = 3;

/// The lowest and the highest of some values.
struct TExtent {
    int32_t low = INT32_MAX, high = INT32_MIN;

    void Include(int32_t value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool HasTwoValues() const { return low < high; }
};

}  // namespace

void TPage2Analizator::DoStep(LayoutStep step) {
    if (step == LayoutStep::FindColumns) FindColumns();
    if (step == LayoutStep::MergeColumns) MergeColumnsByCells();
}

void TPage2Analizator::FindColumns() {
    const auto total = static_cast<int32_t>(kProgressPerRow * cells_.Rows());
    TProgressLevel level(progress_, total);

    AllocColumnMap(cells_.Columns() + kSpareMapColumns);
    for (int32_t row = 0; row < cells_.Rows(); ++row) {
        if (row % kRowsPerReport == 0) {
            if (level.IsCancelled()) return FreeColumnMap();
            level.Report(row);
        }
        for (int32_t x = 0; x < cells_.Columns(); ++x) {
            if (cells_.GetCell(x, row).mark != CellMark::None) AddPixel(x, row);
        }
    }
    FinishRuns();
    level.Report(cells_.Rows());

    for (TCollumnRect* column : LiveColumns()) {
        if (!IsTextColumn(*column)) column->Discard();
    }
    MergeOverlappingColumns();
    level.Report(total);
}

bool TPage2Analizator::IsTextColumn(TCollumnRect& column) const {
    TExtent denseColumns, denseRows;
    bool holdsLine = false;
    column.blackPixels = 0;
    for (const TSegment& run : column.Runs()) {
        uint32_t runPixels = 0;
        for (int32_t x = run.x; x < run.x + run.length; ++x) {
            const TBmpEqvCell cell = cells_.GetCell(x, run.y);
            runPixels += cell.count;
            holdsLine = holdsLine || cell.mark == CellMark::Line;
            if (cell.count > kDensePixels) denseColumns.Include(x);
        }
        if (runPixels > kDensePixels) denseRows.Include(run.y);
        column.blackPixels += runPixels;
    }
    if (!holdsLine || column.blackPixels < kMinColumnPixels) return false;
    if (!denseColumns.HasTwoValues() || !denseRows.HasTwoValues()) return false;

    column.left = denseColumns.low;
    column.right = denseColumns.high;
    column.top = denseRows.low;
    column.bottom = denseRows.high;
    return true;
}

std::vector<TCollumnRect*> TPage2Analizator::LiveColumns() const {
    std::vector<TCollumnRect*> live;
    for (TCollumnRect& column : columns_) {
        if (column.IsLive()) live.push_back(&column);
    }
    return live;
}

void TPage2Analizator::MergeInto(TCollumnRect& column, const std::vector<TCollumnRect*>& others,
                                 TMergeRule tryMerge) {
    for (bool grew = column.IsLive(); grew;) {
        grew = false;
        for (TCollumnRect* other : others) {
            if (other != &column && other->IsLive() && (this->*tryMerge)(column, *other)) grew = true;
        }
    }
}

void TPage2Analizator::MergeOverlappingColumns() {
    const std::vector<TCollumnRect*> live = LiveColumns();
    for (TCollumnRect* column : live) MergeInto(*column, live, &TPage2Analizator::MergeIfOverlapping);
}

bool TPage2Analizator::MergeIfOverlapping(TCollumnRect& a, TCollumnRect& b) {
    if (ColumnsDisjoint(a, b)) return false;
    MergeObjects(a, b);
    return true;
}

void TPage2Analizator::MergeColumnsByCells() {
    TProgressLevel level(progress_, columns_.Count());
    const std::vector<TCollumnRect*> live = LiveColumns();
    for (int32_t i = 0; i < columns_.Count(); ++i) {
        if (level.IsCancelled()) return;
        level.Report(i);
        MergeInto(*columns_.Get(i), live, &TPage2Analizator::TryMergeAcross);
    }
    MergeOverlappingColumns();
    level.Report(columns_.Count());
}

bool TPage2Analizator::TryMergeAcross(TCollumnRect& a, TCollumnRect& b) {
    const bool besideOnRight = a.right < b.left && b.top < a.bottom && a.top < b.bottom;
    if (!besideOnRight || !BelongTogether(a, b)) return false;
    MergeObjects(a, b);
    return true;
}

bool TPage2Analizator::BelongTogether(const TCollumnRect& a, const TCollumnRect& b) const {
    const auto linesAt = [this](int32_t x, const TCollumnRect& column) {
        return cells_.CountLineFlags(x, column.top, column.bottom);
    };
    const int32_t gap = b.left - a.right;
    if (gap > kMaxGapInPitches * a.Height() / (linesAt(a.left + 1, a) + 1)) return false;
    if (gap < 2 && MaxFlaggedCellsPerColumn(b.left, b.top, b.right, b.bottom) <= kMaxLinesOfPiece)
        return true;

    // The same line or two must leave the one, cross the gap and enter the other.
    const int32_t crossing =
        cells_.CountLineFlags(Middle(a.right, b.left), std::max(a.top, b.top), std::min(a.bottom, b.bottom));
    if (crossing < 1 || crossing > kMaxLinesOfPiece) return false;
    if (linesAt(a.right + 1, a) != crossing || linesAt(b.left - 1, b) != crossing) return false;

    const int32_t linePitch = std::max(kMinLinePitch, b.Height() / (linesAt(b.left + 1, b) + 1));
    return !HasLongMarginRun(linePitch, a.right + 1, b.left - 1, b.top, b.bottom) &&
           !HasSolidBar(a.right, std::min(a.top, b.top), b.left, std::max(a.bottom, b.bottom));
}

bool TPage2Analizator::HasLongMarginRun(int32_t linePitch, int32_t x1, int32_t x2, int32_t y1,
                                        int32_t y2) const {
    // The cell that ends the margin is counted with it.
    const auto marginLength = [this](int32_t x, int32_t from, int32_t limit, int32_t direction) {
        int32_t row = from;
        for (bool inMargin = true; inMargin && row != limit; row += direction)
            inMargin = cells_.GetCell(x, row).mark == CellMark::Margin;
        return (row - from) * direction;
    };
    for (int32_t x = x1; x <= x2; ++x) {
        const int32_t longest = std::max(marginLength(x, y1, 0, -1), marginLength(x, y2, cells_.Rows(), 1));
        if (longest > kGutterInPitches * linePitch) return true;
    }
    return false;
}

bool TPage2Analizator::HasSolidBar(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    if (y2 - y1 + 1 < kMinBarCells) return false;
    for (int32_t x = x1 + 1; x < x2; ++x) {
        int32_t row = y1;
        while (row <= y2 && cells_.GetCell(x, row).count > kBarPixels) ++row;
        if (row > y2) return true;
    }
    return false;
}
