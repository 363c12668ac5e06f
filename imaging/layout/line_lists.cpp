/*
 * Orders line items by line and then by the middle of their boxes, and reads a span of x as a
 * range of that order.
 */
#include "imaging/layout/line_lists.h"

#include "imaging/layout/line_order.h"

void TLineLocItemList::SelectLine(int32_t lineKey, int32_t x1, int32_t x2) {
    TCompactObject place{};
    TLineLocItem key{};
    key.lineKey = lineKey;
    key.object = &place;

    ResetRanges();
    Seek(0, 0);
    // With left and right equal, the middle that Compare sees is x1 itself, and x2 below.
    place.left = place.right = x1;
    AndFrom(key);
    place.left = place.right = x2;
    AndUpTo(key);
}

int32_t TLineLocItemList::Compare(int32_t index, const TLineLocItem& a, const TLineLocItem& b) const {
    if (index != 0) return 0;
    // A key without an object equals every item of its line.
    if (a.lineKey != b.lineKey || !a.object || !b.object) return CompareKeys(a.lineKey, b.lineKey);
    return CompareKeys(Middle(a.object->left, a.object->right), Middle(b.object->left, b.object->right));
}

int32_t TLineDefHeaderList::CompareKey(int32_t index, const TLineDefHeader& a, const TLineDefHeader& b) {
    return CompareLines(index, a, b);
}
