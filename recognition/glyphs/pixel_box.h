// TPixelBox: the box of a glyph or of a line, in pixels of the page image, with y growing downward.
#pragma once

#include <algorithm>
#include <cstdint>

/// x2 and y2 lie just outside the box.
struct TPixelBox {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    constexpr int32_t Width() const { return x2 - x1; }
    constexpr int32_t Height() const { return y2 - y1; }
    constexpr int32_t MiddleX() const { return (x1 + x2) / 2; }
    constexpr int32_t MiddleY() const { return (y1 + y2) / 2; }

    constexpr void Enclose(const TPixelBox& other) {
        *this = {std::min(x1, other.x1), std::min(y1, other.y1), std::max(x2, other.x2),
                 std::max(y2, other.y2)};
    }

    constexpr TPixelBox Grown(int32_t margin) const {
        return {x1 - margin, y1 - margin, x2 + margin, y2 + margin};
    }

    bool operator==(const TPixelBox&) const = default;
};
