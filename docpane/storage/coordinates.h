// Arithmetic on coordinates, which a stored page can make as large as it likes.
#pragma once

#include <windows.h>

#include <cstdint>

/// GDI goes no further, and sums of a few such values still fit 32 bits.
constexpr int32_t kFarthestCoordinate = 1 << 27;

/// Toward zero, stopping at the farthest coordinate; 0 for what is not a number.
inline int32_t Truncate(double value) {
    if (value >= kFarthestCoordinate) return kFarthestCoordinate;
    if (value <= -kFarthestCoordinate) return -kFarthestCoordinate;
    return value == value ? static_cast<int32_t>(value) : 0;
}

/// The viewer's rectangles include their right and bottom edges.
inline int32_t WidthOf(const RECT& rect) {
    return rect.right - rect.left + 1;
}

inline int32_t HeightOf(const RECT& rect) {
    return rect.bottom - rect.top + 1;
}

inline RECT Inflated(const RECT& rect, int32_t by) {
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}
