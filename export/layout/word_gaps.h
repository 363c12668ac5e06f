// What the gap between two characters of a band means: nothing, some spaces, or the border of a table's cell.
#pragma once

#include <windows.h>

#include "export/layout/item_set.h"
#include "export/layout/piece_index.h"

/// 1 for each unrecognised piece that lies in the gap, and 0.5 more when, in the order of the pieces, one
/// that lies only half in it comes first; 0 when none lies even half in it.
double TableCellScore(const TPieceIndex& pieces, const RECT& gap);

/// The narrowest gap that parts two words of the band, whose items are read from left to right; at least 1.
int32_t ComputeWordGap(const TPieceIndex& pieces, const TExportWin_ItemSet& band);

/// How often `step` can be taken off the gap while that is still a word gap.
int32_t GapSteps(int32_t gap, int32_t wordGap, int32_t step);

/// The spaces written for so many steps. A wide gap gets a few, however wide it is.
int32_t SpacesForSteps(int32_t steps, int32_t wordGap, int32_t spaceWidth);
