// Turns the ink that was neither read as text nor set aside as a picture into the page's pieces.
#pragma once

#include <windows.h>

#include "recognition/page/ocr_container.h"

/// Appends a piece for every connected component of the 1-bit image with more than `minPixels` pixels.
/// False when a run or a component found no room, for want of memory or in a list whose blocks were all in
/// use, so that some may be missing.
bool ExtractLeftoverPieces(TOCRContainer& page, HGLOBAL image, int32_t minPixels);

/// The same for a part of the image, whose corners are inclusive.
bool ExtractPiecesInRect(TOCRContainer& page, HGLOBAL image, const RECT& rect, int32_t minPixels);
