// The page as a coarse grid, on which the layout analysis grows its columns.
#pragma once

#include "foundation/records/data_array.h"

/// The width and the height of a cell, in pixels.
constexpr int32_t kCellSize = 16;

enum class CellMark : int8_t {
    None = 0,
    /// Nearly empty, and just left of a column.
    Margin = 2,
    /// Under a line of one object.
    LoneObject = 15,
    /// Under or between the objects of a longer line.
    Line = 16,
};

struct TBmpEqvCell {
    /// Black pixels.
    uint32_t count;
    CellMark mark;
    /// The middle of a line of several objects passes through the cell.
    bool flag;
};

class TBmpEqvCellTab : public TABSCellTab<TBmpEqvCell> {
public:
    using TABSCellTab::TABSCellTab;

    /// Both do nothing outside the table, or when the cell does not hold what is expected.
    void ReplaceMark(int32_t column, int32_t row, CellMark expected, CellMark mark) {
        if (TBmpEqvCell* cell = CellAt(column, row); cell && cell->mark == expected) cell->mark = mark;
    }
    void ReplaceFlag(int32_t column, int32_t row, bool expected, bool flag) {
        if (TBmpEqvCell* cell = CellAt(column, row); cell && cell->flag == expected) cell->flag = flag;
    }

    /// The flagged cells of a column, both rows included: the number of lines that cross it there.
    int32_t CountLineFlags(int32_t column, int32_t firstRow, int32_t lastRow) const {
        int32_t flags = 0;
        for (int32_t row = firstRow; row <= lastRow; ++row) flags += GetCell(column, row).flag;
        return flags;
    }
};
