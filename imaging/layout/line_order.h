// The orders in which lists of text lines are indexed. A line is anything with left, top, right and bottom.
#pragma once

#include "foundation/records/quick_sort.h"
#include "imaging/layout/page_container.h"

/// Whether the bottom of one box lies within the rows of the other, the edges included.
template <class A, class B>
constexpr bool TouchVertically(const A& a, const B& b) {
    return (b.top <= a.bottom && a.bottom <= b.bottom) || (a.top <= b.bottom && b.bottom <= a.bottom);
}

template <class Line>
constexpr bool VerticalOverlap(const Line& a, const Line& b) {
    const int32_t middle = Middle(a.top, a.bottom);
    return b.top < middle && middle < b.bottom && TouchVertically(a, b);
}

/// Whether two lines stand side by side at the same height.
template <class Line>
constexpr bool SameBand(const Line& a, const Line& b) {
    return VerticalOverlap(a, b) && (a.right < b.left || b.right < a.left);
}

/// Index 0 runs down the page, and from left to right within a band; 1 to 4 are left, right, top and bottom.
template <class Line>
constexpr int32_t CompareLines(int32_t index, const Line& a, const Line& b) {
    switch (index) {
        case 0:
            return SameBand(a, b) ? CompareKeys(Middle(a.left, a.right), Middle(b.left, b.right))
                                  : CompareKeys(Middle(a.top, a.bottom), Middle(b.top, b.bottom));
        case 1: return CompareKeys(a.left, b.left);
        case 2: return CompareKeys(a.right, b.right);
        case 3: return CompareKeys(a.top, b.top);
        default: return CompareKeys(a.bottom, b.bottom);
    }
}
