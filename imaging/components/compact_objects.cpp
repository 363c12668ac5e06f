#include "imaging/components/compact_objects.h"

#include <algorithm>

// Every indexed object's box is the right way round, left <= right and top <= bottom, as the builder and the
// separators of a text box make it; the last step relies on that.
void TCompactObjects::SelectRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!IsIndexed()) return;
    TCompactObject key{};
    key.left = std::max(x1, 0);
    key.top = std::max(y1, 0);
    key.right = std::max(x2, 0);
    key.bottom = std::max(y2, 0);

    ResetRanges();
    Seek(0, kByLeft), AndFrom(key);
    Seek(0, kByRight), AndUpTo(key);
    Seek(0, kByTop), AndFrom(key);
    Seek(0, kByBottom), AndUpTo(key);
    const int32_t index = ChooseNarrowestIndex();
    Seek(0, index);

    // Each range so far is half the page. An edge cannot lie beyond the opposite side either, which leaves a
    // strip to walk. The index is chosen first because it decides the order of the answers.
    std::swap(key.left, key.right);
    std::swap(key.top, key.bottom);
    index == kByLeft || index == kByTop ? AndUpTo(key) : AndFrom(key);
}

int32_t TCompactObjects::CompareKey(int32_t index, const TCompactObject& a, const TCompactObject& b) {
    switch (index) {
        case kByLeft: return CompareKeys<uint32_t>(a.left, b.left);
        case kByRight: return CompareKeys<uint32_t>(a.right, b.right);
        case kByTop: return CompareKeys<uint32_t>(a.top, b.top);
        case kByBottom: return CompareKeys<uint32_t>(a.bottom, b.bottom);
        default: return 1;
    }
}
