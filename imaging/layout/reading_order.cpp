#include "imaging/layout/reading_order.h"

#include <vector>

namespace {

/// A text box with the boxes above it that reach across its right side, as a heading reaches across columns.
/// Only these can divide it from a box further right; gathering them once spares every comparison a search.
struct TPlacedBox {
    TPageBox box;
    std::vector<TPageBox> headings;
};

TPlacedBox Place(const TPageContainer& page, const TPageBox& box) {
    TPlacedBox placed{box, {}};
    for (const TTextBox& other : page.textBoxes.InStorageOrder()) {
        if (other.bottom < box.top && other.left < box.right && box.right < other.right)
            placed.headings.push_back(other);
    }
    return placed;
}

bool LiesAbove(const TPageBox& a, const TPageBox& b) {
    return b.top >= a.bottom && b.right > a.left && a.right > b.left;
}

/// Whether a heading or a rule runs between a box and another one that lies higher up and to its right.
bool AreDivided(const TPageContainer& page, const TPlacedBox& lower, const TPageBox& upper) {
    const auto headingDivides = [&](const TPageBox& heading) {
        return upper.bottom < heading.top && upper.left < heading.right;
    };
    const auto ruleDivides = [&](const TPageBox& rule) {
        const int32_t y = Middle(rule.top, rule.bottom);
        return Middle(upper.top, upper.bottom) < y && y < Middle(lower.box.top, lower.box.bottom) &&
               rule.left < lower.box.right && upper.left < rule.right;
    };
    return std::any_of(lower.headings.begin(), lower.headings.end(), headingDivides) ||
           std::any_of(page.horizontalRules.begin(), page.horizontalRules.end(), ruleDivides);
}

/// 0 unless `a` lies wholly left of `b`.
int32_t CompareSideBySide(const TPageContainer& page, const TPlacedBox& a, const TPageBox& b) {
    if (a.box.right >= b.left) return 0;
    return b.bottom < a.box.top && AreDivided(page, a, b) ? 1 : -1;
}

int32_t ComparePlaced(const TPageContainer& page, const TPlacedBox& a, const TPlacedBox& b) {
    if (LiesAbove(a.box, b.box)) return -1;
    if (LiesAbove(b.box, a.box)) return 1;
    const int32_t order = CompareSideBySide(page, a, b.box);
    return order != 0 ? order : -CompareSideBySide(page, b, a.box);
}

}  // namespace

int32_t CompareBoxOrder(const TPageContainer& page, const TTextBox& a, const TTextBox& b) {
    return ComparePlaced(page, Place(page, a), Place(page, b));
}

void OrderTextBoxes(TPageContainer& page) {
    std::vector<TPlacedBox> boxes;
    for (const TTextBox& box : page.textBoxes.InStorageOrder()) boxes.push_back(Place(page, box));

    for (int32_t place = 0; place < std::ssize(boxes); ++place) {
        const TPlacedBox& box = boxes[place];
        const auto isReadBefore = [&](const TPlacedBox& other) {
            return &other != &box && ComparePlaced(page, box, other) == 1;
        };
        page.textBoxes.Stored(place)->rank = static_cast<int32_t>(std::ranges::count_if(boxes, isReadBefore));
    }
    page.textBoxes.Reindex();
}
