// The part of the layout analysis that grows columns from the marked cells, and joins those that are pieces
// of one block of text. All its coordinates are in cells.
#pragma once

#include <vector>

#include "foundation/progress.h"
#include "imaging/components/component_builder.h"
#include "imaging/layout/layout_work.h"

class TPage2Analizator : private ABSCompactObjManager {
protected:
    TPage2Analizator(TLayoutWork& work, TCascadeProgres* progress)
        : columns_(work.columns), cells_(work.cells), progress_(progress) {}

    void DoStep(LayoutStep step);
    bool Ok() { return Error() == 0; }

    /// The most lines that cross one of the cell columns x1 to x2 - 1 within the rows y1 to y2.
    virtual int32_t MaxFlaggedCellsPerColumn(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const = 0;

private:
    using TMergeRule = bool (TPage2Analizator::*)(TCollumnRect&, TCollumnRect&);

    TABSCompactObject* NewObject() override { return NewColumnRect(); }
    TCollumnRect* NewColumnRect() { return columns_.Append({}); }

    void FindColumns();
    /// A column that is text also shrinks to its dense cells.
    bool IsTextColumn(TCollumnRect& column) const;

    std::vector<TCollumnRect*> LiveColumns() const;
    /// Offers the others to the column until it takes no more of them.
    void MergeInto(TCollumnRect& column, const std::vector<TCollumnRect*>& others, TMergeRule tryMerge);
    void MergeOverlappingColumns();
    bool MergeIfOverlapping(TCollumnRect& a, TCollumnRect& b);

    void MergeColumnsByCells();
    bool TryMergeAcross(TCollumnRect& a, TCollumnRect& b);
    bool BelongTogether(const TCollumnRect& a, const TCollumnRect& b) const;
    bool HasLongMarginRun(int32_t linePitch, int32_t x1, int32_t x2, int32_t y1, int32_t y2) const;
    bool HasSolidBar(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;

    TCollumnRectList& columns_;
    const TBmpEqvCellTab& cells_;
    TCascadeProgres* progress_;
};
