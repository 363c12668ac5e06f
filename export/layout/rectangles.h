// The rectangle arithmetic of the layout.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>

/// What the two have in common, with right and bottom exclusive; nothing when that is empty.
inline std::optional<RECT> CommonRect(const RECT& a, const RECT& b) {
    const RECT common = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                         std::min(a.bottom, b.bottom)};
    if (common.left >= common.right || common.top >= common.bottom) return std::nullopt;
    return common;
}

/// Counts all four edges in.
inline int64_t ClosedArea(const RECT& rect) {
    return (int64_t{rect.right} - rect.left + 1) * (int64_t{rect.bottom} - rect.top + 1);
}

/// How many values the closed intervals [a0, a1] and [b0, b1] share.
inline int32_t IntervalOverlap(int32_t a0, int32_t a1, int32_t b0, int32_t b1) {
    return a1 < b0 || a0 > b1 ? 0 : std::min(a1, b1) - std::max(a0, b0) + 1;
}
