#include "imaging/layout/page3_analizator.h"

namespace {

/// Objects whose widths add up to more than this many line widths lie on top of each other: they are no text.
constexpr double kMaxLineFill = 1.2;
/// An object's marks reach this part of the line's height to either side.
constexpr int32_t kHeightsPerSideReach = 16;

/// A cell with fewer black pixels than this can be part of the band between lines, or of a margin.
constexpr uint32_t kBandPixels = 8, kMarginPixels = 16;
/// In cells: how wide a margin is, and how far it may go on above and below its column.
constexpr int32_t kMarginWidth = 2, kMaxMarginOverhang = 8;

bool IsSparse(const TLineDefHeader& line) {
    return line.widthSum < kMaxLineFill * line.Width();
}

}  // namespace

void TPage3Analizator::DoStep(LayoutStep step) {
    if (step == LayoutStep::CountCells) CountCells();
    if (step == LayoutStep::MarkLineBands) MarkLineBands();
    if (step == LayoutStep::MarkMiddlesAndMargins) {
        FlagSparseLines();
        MarkColumnMargins();
    }
}

void TPage3Analizator::CountCells() {
    TBmpEqvCellTab& cells = work_.cells;
    TProgressLevel level(progress_, cells.Rows());
    for (int32_t row = 0; row < cells.Rows(); ++row) {
        if (level.IsCancelled()) return;
        level.Report(row);
        for (int32_t column = 0; column < cells.Columns(); ++column) {
            const int32_t x = column * kCellSize, y = row * kCellSize;
            const uint32_t count = CountBlackPixels(x, y, x + kCellSize - 1, y + kCellSize - 1);
            cells.SetCell(column, row, {count, CellMark::None, false});
        }
    }
    level.Report(cells.Rows());
}

void TPage3Analizator::ForEachLine(void (TPage3Analizator::*visit)(const TLineDefHeader&)) {
    const int32_t count = work_.lines.StoredCount();
    if (count == 0) return;
    TProgressLevel level(progress_, count);
    if (!work_.items.IsIndexed()) work_.items.Reindex();
    for (int32_t i = 0; i < count; ++i) {
        (this->*visit)(*work_.lines.Stored(i));
        if (level.IsCancelled()) return;
        level.Report(i);
    }
    level.Report(count);
}

void TPage3Analizator::MarkLine(const TLineDefHeader& line) {
    const int32_t count = LineValue(line);
    if (count == 1) MarkCells(line, CellMark::LoneObject, Cells::All);
    if (count < 2 || !IsSparse(line)) return;

    // The band reaches above and below the line by its mean gap, which joins it to the lines next to it.
    const int32_t side = line.Height() / kHeightsPerSideReach;
    const int32_t meanGap = std::max((line.Width() - line.widthSum) / count, 0);
    while (const TLineLocItem* item = work_.items.Next()) {
        const TCompactObject& object = *item->object;
        const int32_t x1 = object.left - side, x2 = object.right + side;
        MarkCells({x1, object.top, x2, object.bottom}, CellMark::Line, Cells::All);
        MarkCells({x1, line.top - meanGap, x2, object.top}, CellMark::Line, Cells::Sparse);
        MarkCells({x1, object.bottom, x2, line.bottom + meanGap}, CellMark::Line, Cells::Sparse);
    }
}

void TPage3Analizator::MarkCells(const TPageBox& box, CellMark mark, Cells which) {
    for (int32_t row = box.top / kCellSize; row <= box.bottom / kCellSize; ++row) {
        for (int32_t column = box.left / kCellSize; column <= box.right / kCellSize; ++column) {
            if (which == Cells::All || work_.cells.GetCell(column, row).count < kBandPixels)
                work_.cells.ReplaceMark(column, row, CellMark::None, mark);
        }
    }
}

void TPage3Analizator::FlagLineMiddle(const TLineDefHeader& line) {
    if (LineValue(line) < 2 || !IsSparse(line)) return;
    const int32_t row = Middle(line.top, line.bottom) / kCellSize;
    for (int32_t column = line.left / kCellSize; column <= line.right / kCellSize; ++column)
        work_.cells.ReplaceFlag(column, row, false, true);
}

void TPage3Analizator::MarkColumnMargins() {
    for (const TCollumnRect& column : work_.columns) {
        if (!column.IsLive() || column.left < kMarginWidth) continue;
        const int32_t overhang = std::min(column.Height(), kMaxMarginOverhang);
        for (int32_t row = column.top - overhang; row <= column.bottom + overhang; ++row) {
            for (int32_t x = column.left - kMarginWidth; x < column.left; ++x) {
                if (work_.cells.GetCell(x, row).count < kMarginPixels)
                    work_.cells.ReplaceMark(x, row, CellMark::None, CellMark::Margin);
            }
        }
    }
}
