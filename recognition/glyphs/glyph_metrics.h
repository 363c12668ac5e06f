// Where the outline of each character lies inside its character cell, in each of the four font classes.
#pragma once

#include <cstdint>

/// The cell is this high, with its top at 0, and the mean character is this wide.
constexpr int32_t kCellHeight = 60, kMeanCellWidth = 24;

/// In cell units. Never empty.
struct TGlyphMetric {
    int8_t left, top, right, bottom;
};

/// Any but the four trained classes is measured as class 0, and an unknown character as a mean capital.
TGlyphMetric GlyphMetricOf(int32_t fontClass, char character);
