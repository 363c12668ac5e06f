// The frame of a glyph, and the maps that carry trained test data from the frame in which they were taken
// into the frame of the glyph under test, so that one set of data serves glyphs of any size and place.
#pragma once

#include <algorithm>
#include <cstdint>

#pragma pack(push, 1)
/// The origin is the centre; one unit is `scale` pixels along x and `height` pixels along y. Moving an edge
/// afterwards changes neither.
struct TGlyphFrame {
    uint16_t left = 0, right = 0, top = 0, bottom = 0;
    uint16_t centreX = 0, centreY = 0;
    uint16_t height = 0, scale = 0;

    static constexpr TGlyphFrame FromEdges(int32_t left, int32_t right, int32_t top, int32_t bottom) {
        const auto u16 = [](int32_t value) { return static_cast<uint16_t>(value); };
        return {u16(left),
                u16(right),
                u16(top),
                u16(bottom),
                u16((left + right) / 2),
                u16((top + bottom) / 2),
                u16(bottom - top),
                u16(bottom - top)};
    }

    bool operator==(const TGlyphFrame&) const = default;
};

struct TFramePoint {
    int16_t x, y;
    bool operator==(const TFramePoint&) const = default;
};

struct TFrameBox {
    int16_t x1, y1, x2, y2;
    bool operator==(const TFrameBox&) const = default;
};

enum class Orientation : int16_t { Vertical = 1, Horizontal = 2 };

/// A stretch of one column (vertical) or one row (horizontal).
struct TFrameSegment {
    Orientation orientation;
    int16_t position, from, to;
    bool operator==(const TFrameSegment&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(TGlyphFrame) == 16 && sizeof(TFrameSegment) == 8);

/// How far the span a..b reaches into the range low..high; 0 when they only touch.
constexpr int32_t RangeOverlap(uint16_t low, uint16_t high, uint16_t a, uint16_t b) {
    return a > high || b < low ? 0 : std::min(b, high) - std::max(a, low);
}

/// Maps a0..a1 onto b0..b1, truncating toward zero. An empty source range leaves the value as it is.
constexpr int32_t MapValue(int32_t a0, int32_t a1, int32_t b0, int32_t b1, int32_t value) {
    if (a1 == a0) return value;
    // Unsigned, so that the absurd frames of a damaged file wrap round instead of overflowing.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(value - a0) * (b1 - b0));
    return static_cast<int32_t>(static_cast<uint32_t>(product / (a1 - a0)) + b0);
}

constexpr int16_t MapX(int16_t x, const TGlyphFrame& reference, const TGlyphFrame& target) {
    return static_cast<int16_t>(MapValue(reference.centreX, reference.centreX + reference.scale,
                                         target.centreX, target.centreX + target.scale, x));
}

constexpr int16_t MapY(int16_t y, const TGlyphFrame& reference, const TGlyphFrame& target) {
    return static_cast<int16_t>(MapValue(reference.centreY, reference.centreY + reference.height,
                                         target.centreY, target.centreY + target.height, y));
}

constexpr TFramePoint MapPoint(TFramePoint point, const TGlyphFrame& reference, const TGlyphFrame& target) {
    return {MapX(point.x, reference, target), MapY(point.y, reference, target)};
}

constexpr TFrameBox MapBox(TFrameBox box, const TGlyphFrame& reference, const TGlyphFrame& target) {
    return {MapX(box.x1, reference, target), MapY(box.y1, reference, target), MapX(box.x2, reference, target),
            MapY(box.y2, reference, target)};
}

/// A segment of no known orientation stays as it is.
constexpr TFrameSegment MapSegment(TFrameSegment segment, const TGlyphFrame& reference,
                                   const TGlyphFrame& target) {
    const auto x = [&](int16_t value) { return MapX(value, reference, target); };
    const auto y = [&](int16_t value) { return MapY(value, reference, target); };
    switch (segment.orientation) {
        case Orientation::Vertical:
            return {segment.orientation, x(segment.position), y(segment.from), y(segment.to)};
        case Orientation::Horizontal:
            return {segment.orientation, y(segment.position), x(segment.from), x(segment.to)};
    }
    return segment;
}
