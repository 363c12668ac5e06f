// Arithmetic on coordinates, which a stored page can make as large as it likes.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "imaging/image/inclusive_rect.h"

/// GDI goes no further, and sums of a few such values still fit 32 bits.
constexpr int32_t kFarthestCoordinate = 1 << 27;

/// Toward zero, stopping at the farthest coordinate; 0 for what is not a number.
inline int32_t Truncate(double value) {
    if (value >= kFarthestCoordinate) return kFarthestCoordinate;
    if (value <= -kFarthestCoordinate) return -kFarthestCoordinate;
    return value == value ? static_cast<int32_t>(value) : 0;
}

/// The nearest value from `least` up that a stored 16-bit field can hold.
inline uint16_t StoredWord(int64_t value, int64_t least = 0) {
    return static_cast<uint16_t>(std::clamp<int64_t>(value, least, UINT16_MAX));
}

inline RECT Inflated(const RECT& rect, int32_t by) {
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}
