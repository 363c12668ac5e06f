// Trains the compact-pattern base: for each font class a level of aspects, and under each aspect the engrams
// learned from the glyphs of about that aspect.
#pragma once

#include "recognition/nets/compact_base.h"
#include "trainer/sheets/sheet.h"

void TrainPatterns(TCompactAssocDataBase& base);

/// Whether the engine would ask the compact-pattern net about the piece.
bool IsMatchedByPattern(const TPiece& piece);
