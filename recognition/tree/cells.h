// The three shapes of ink at which the spector asks the tree for a character, in picture coordinates.
#pragma once

#include <cstdint>

/// A stroke that runs down and to the left.
struct TSlantStroke {
    int32_t Length() const { return bottom - top; }
    bool operator==(const TSlantStroke&) const = default;

    /// The columns of its upper and lower end.
    int16_t x, footX;
    int16_t top, bottom;
    /// Columns to the left per 100 rows down.
    int16_t slant;
};

/// The longest of some neighbouring slanted strokes.
using TStemCell = TSlantStroke;

/// The middle of some neighbouring columns that are mostly ink.
struct TColumnCell {
    bool operator==(const TColumnCell&) const = default;

    int16_t x, top, bottom;
};

/// Neighbouring columns that cross the same two or more strokes.
struct TSegmentCell {
    bool operator==(const TSegmentCell&) const = default;

    int16_t first, last, top, bottom, runs;
};
