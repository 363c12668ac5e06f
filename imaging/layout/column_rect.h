// Columns: connected groups of marked cells, which become the text boxes.
#pragma once

#include "foundation/records/data_set.h"
#include "imaging/components/compact_object.h"
#include "imaging/layout/cell_table.h"
#include "imaging/layout/page_container.h"

/// Box and runs are in cells. Once the column is accepted as text, right and bottom are inclusive.
struct TCollumnRect : TABSCompactObject {
    uint32_t blackPixels;

    TPageBox PixelBox() const {
        return {left * kCellSize, top * kCellSize, (right + 1) * kCellSize, (bottom + 1) * kCellSize};
    }
    void Discard() { state = ObjectState::Merged; }
};

class TCollumnRectList final : public TDataSet<TCollumnRect> {
public:
    explicit TCollumnRectList(int32_t recordsPerBlock = 0)
        : TDataSet(recordsPerBlock >= 1 ? recordsPerBlock : 1170) {}
};

/// False only for two live columns whose boxes share a cell.
inline bool ColumnsDisjoint(const TCollumnRect& a, const TCollumnRect& b) {
    return !a.IsLive() || !b.IsLive() || b.right < a.left || a.right < b.left || b.bottom < a.top ||
           a.bottom < b.top;
}
