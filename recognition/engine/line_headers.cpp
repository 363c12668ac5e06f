#include "recognition/engine/line_headers.h"

#include "imaging/layout/line_order.h"

namespace {

TPageBox AsPageBox(const TPixelBox& box) {
    return {box.x1, box.y1, box.x2, box.y2};
}

/// How far the neighbours of a glyph reach above and below it, in halves of its height, by its shape class.
constexpr struct { int32_t above, below; } kReach[kShapeClasses] = {{2, 1}, {2, 0}, {1, 1}, {1, 0}, {0, 1}};

}  // namespace

int32_t TLineHeaderList::Compare(int32_t index, const TLineHeader& a, const TLineHeader& b) const {
    return CompareLines(index, AsPageBox(a.box), AsPageBox(b.box));
}

bool IsSameRow(const TPixelBox& a, const TPixelBox& b) {
    return VerticalOverlap(AsPageBox(a), AsPageBox(b));
}

bool IsSideBySide(const TPixelBox& a, const TPixelBox& b) {
    return SameBand(AsPageBox(a), AsPageBox(b));
}

int32_t RightNeighbourLimit(const TLineHeaderList& lines, int32_t limit, const TLineHeader& line) {
    const TLineHeader key = {.box = {.x1 = line.box.x2}};
    int32_t position = 0;
    if (line.box.x2 > limit || !lines.FindFirstAtLeast(TLineHeaderList::kByX1, key, position)) return limit;

    if (line.closed) limit = line.closeX;
    while (const TLineHeader* other = lines.RecordAt(TLineHeaderList::kByX1, position++)) {
        if (!IsSameRow(line.box, other->box)) continue;
        limit = std::min(limit, other->box.x1);
        break;
    }
    return std::max(line.box.x2, limit);
}

int32_t LeftNeighbourLimit(const TLineHeaderList& lines, int32_t limit, const TLineHeader& line) {
    const TLineHeader key = {.box = {.x2 = line.box.x1}};
    int32_t position = 0;
    if (line.box.x1 < limit || !lines.FindLastAtMost(TLineHeaderList::kByX2, key, position)) return limit;

    while (const TLineHeader* other = lines.RecordAt(TLineHeaderList::kByX2, position--)) {
        if (IsSameRow(line.box, other->box)) return std::max(limit, other->box.x2);
    }
    return limit;
}

TLineBand GrowLineBand(const TPixelBox& lineBox, const TTextItem* item) {
    TLineBand band = {lineBox.y1, lineBox.y2};
    for (int32_t slot = 0; item && slot < kShapeClasses; ++slot) {
        if (item->candidates.IsLive(slot)) band = GrowBandByClass(band, item->box.y1, item->box.y2, slot);
    }
    return band;
}

TLineBand GrowBandByClass(TLineBand band, int32_t y1, int32_t y2, int32_t shapeClass) {
    const auto [above, below] = kReach[shapeClass];
    if (above != 0) band.top = std::min(band.top, y1 - (y2 - y1) * above / 2);
    if (below != 0) band.bottom = std::max(band.bottom, y2 + (y2 - y1) * below / 2);
    return band;
}
