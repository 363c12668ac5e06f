// The steps of the layout analysis, and the working data that each of them leaves to the next.
#pragma once

#include "imaging/layout/cell_table.h"
#include "imaging/layout/column_rect.h"
#include "imaging/layout/line_lists.h"

enum class LayoutStep {
    ScanObjects,
    BuildLines,
    CountCells,
    MarkLineBands,
    FindColumns,
    MarkMiddlesAndMargins,
    MergeColumns,
    FinishColumns,
};

struct TLayoutWork {
    TLayoutWork(int32_t cellColumns, int32_t cellRows) : cells(cellColumns, cellRows) {}

    TLineDefHeaderList lines;
    TLineLocItemList items;
    TCollumnRectList columns{20};
    TBmpEqvCellTab cells;
};
