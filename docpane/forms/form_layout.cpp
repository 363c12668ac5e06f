#include "docpane/forms/form_layout.h"

#include <algorithm>
#include <vector>

#include "docpane/storage/coordinates.h"
#include "docpane/storage/user_components.h"

namespace {

/// In font sizes.
constexpr double kFramedFieldWidth = 6.0;
/// Where a field that stuck out at the left or top is put.
constexpr int32_t kNearMargin = 2;
/// A neighbour is looked for no further than this from the top of the page.
constexpr int32_t kFarthestTop = 30'000;

int32_t ShiftOntoImage(int32_t low, int32_t high, int32_t size) {
    const int32_t shift = low <= 0 ? kNearMargin - low : 0;
    return high + shift >= size - 1 ? size - high : shift;
}

int32_t OffGrid(int32_t length, int32_t grid) {
    const int32_t remainder = length % grid;
    return remainder > grid / 2 ? remainder - grid : remainder;
}

}  // namespace

RECT TDesignMetrics::FramedFieldAround(POINT pixel, SIZE image) const {
    const double halfWidth = fieldFontSize * kFramedFieldWidth * 0.5;
    const double halfHeight = fieldHeightRatio * fieldFontSize * 0.5;
    RECT box = {Truncate(pixel.x - halfWidth), Truncate(pixel.y - halfHeight), Truncate(pixel.x + halfWidth),
                Truncate(pixel.y + halfHeight)};
    OffsetRect(&box, ShiftOntoImage(box.left, box.right, image.cx),
               ShiftOntoImage(box.top, box.bottom, image.cy));
    return box;
}

RECT SnapRectToGrid(RECT rect, int32_t grid) {
    OffsetRect(&rect, -OffGrid(rect.left, grid), -OffGrid(rect.top, grid));
    rect.right -= OffGrid(WidthOf(rect), grid);
    rect.bottom -= OffGrid(HeightOf(rect), grid);
    return rect;
}

void SortComponentsByPosition(TPG_WndUserInfo& components) {
    struct TPlace {
        uint32_t position;
        int32_t index;
    };
    std::vector<TPlace> places;
    for (int32_t index = 0; index < components.Count(); ++index) {
        const TPG_UserComponent& c = *components.Item(index);
        places.push_back({uint32_t{c.top} << 16 | c.left, index});
    }

    // These exchanges, and no other sort, decide the field numbers of components that share a corner.
    for (auto first = places.begin(); first != places.end(); ++first) {
        for (auto other = first + 1; other != places.end(); ++other) {
            if (other->position < first->position) std::iter_swap(first, other);
        }
    }

    std::vector<int32_t> order;
    order.reserve(places.size());
    for (const TPlace& place : places) order.push_back(place.index);
    components.Reorder(order);
}

bool RangesOverlap(int32_t a1, int32_t a2, int32_t b1, int32_t b2) {
    return !(a1 < b1 && a2 < b1) && !(a1 > b2 && a2 > b2);
}

int32_t NearestComponentVertically(const TPG_WndUserInfo& components, int32_t index, int32_t direction) {
    const TPG_UserComponent* from = components.Item(index);
    if (!from) return -1;
    int32_t nearest = -1;
    int32_t nearestReach = kFarthestTop;
    for (int32_t i = 0; i < components.Count(); ++i) {
        const TPG_UserComponent& other = *components.Item(i);
        const bool beyond = direction < 0 ? other.bottom < from->top : other.top > from->bottom;
        const int32_t reach = direction * other.top;
        if (i != index && beyond && reach < nearestReach &&
            RangesOverlap(other.left, other.right, from->left, from->right)) {
            nearest = i;
            nearestReach = reach;
        }
    }
    return nearest;
}

int32_t FieldNumberOf(const TPG_WndUserInfo& components, int32_t count) {
    const auto end = components.begin() + std::clamp(count, 0, components.Count());
    return 1 + std::count_if(components.begin(), end, [](const auto& c) { return c.TakesInput(); });
}
