// What the gap between two characters of a band means: nothing, some spaces, or the border of a table's cell.
#pragma once

#include <windows.h>

#include <span>

#include "export/layout/item_set.h"

/// 1 for each unrecognised piece that lies in the gap; failing those, 0.5 when one lies half in it; else 0.
double TableCellScore(std::span<const RECT> pieces, const RECT& gap);

/// The narrowest gap that parts two words of the band, whose items are read from left to right; at least 1.
int32_t ComputeWordGap(std::span<const RECT> pieces, const TExportWin_ItemSet& band);

/// How often `step` can be taken off the gap while that is still a word gap.
int32_t GapSteps(int32_t gap, int32_t wordGap, int32_t step);

/// The spaces written for so many steps. A wide gap gets a few, however wide it is.
int32_t SpacesForSteps(int32_t steps, int32_t wordGap, int32_t spaceWidth);
