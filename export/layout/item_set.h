// TExportWin_ItemSet: the characters of one block of the page, or of one band of that block.
#pragma once

#include "foundation/records/indexed_data_set.h"

struct TExportWin_Item {
    uint8_t code;
    int16_t origin, left, right;
    /// Its places in the page's lists.
    int32_t charIndex, lineIndex, fontIndex;
    /// Those of its line and of that line's font.
    int32_t top, height;
    int32_t width, spaceWidth;
    TExportWin_Item* links[2];
};

class TExportWin_ItemSet final : public TPtrIndexedDataSet<TExportWin_Item> {
public:
    enum Index { kByTop, kByOrigin };

    int32_t Compare(int32_t index, const TExportWin_Item& a, const TExportWin_Item& b) const override {
        const int32_t byTop = CompareKeys(a.top, b.top), byOrigin = CompareKeys(a.origin, b.origin);
        const int32_t order = index == kByTop ? (byTop ? byTop : byOrigin) : (byOrigin ? byOrigin : -byTop);
        // The sort is not stable, and characters in one place should stay as they were read.
        return order ? order : CompareKeys(a.charIndex, b.charIndex);
    }
};
