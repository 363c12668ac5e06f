// The part of the layout analysis that projects the page, its lines and its columns' margins onto the cells.
#pragma once

#include "foundation/progress.h"
#include "imaging/image/bmp_scan.h"
#include "imaging/layout/layout_work.h"

class TPage3Analizator : protected TBMPScanDriver {
protected:
    TPage3Analizator(HGLOBAL image, TLayoutWork& work, TCascadeProgres* progress)
        : TBMPScanDriver(image), work_(work), progress_(progress) {}
    virtual ~TPage3Analizator() = default;

    void DoStep(LayoutStep step);

    /// The number of the line's items; it also starts the query that yields them.
    virtual int32_t LineValue(const TLineDefHeader& line) = 0;

private:
    enum class Cells { All, Sparse };

    void CountCells();
    void ForEachLine(void (TPage3Analizator::*visit)(const TLineDefHeader&));

    void MarkLineBands() { ForEachLine(&TPage3Analizator::MarkLine); }
    void MarkLine(const TLineDefHeader& line);
    /// Marks the still unmarked cells under a box of pixels, its right and bottom included.
    void MarkCells(const TPageBox& box, CellMark mark, Cells which);

    void FlagSparseLines() { ForEachLine(&TPage3Analizator::FlagLineMiddle); }
    void FlagLineMiddle(const TLineDefHeader& line);
    void MarkColumnMargins();

    TLayoutWork& work_;
    TCascadeProgres* progress_;
};
