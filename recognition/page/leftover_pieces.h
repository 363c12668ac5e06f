// Turns the ink that was neither read as text nor set aside as a picture into the page's pieces.
#pragma once

#include <windows.h>

#include "recognition/page/ocr_container.h"

/// Appends a piece for every connected component of the 1-bit image with more than `minPixels` pixels.
void ExtractLeftoverPieces(TOCRContainer& page, HGLOBAL image, int32_t minPixels);

/// The same for a part of the image.
void ExtractPiecesInRect(TOCRContainer& page, HGLOBAL image, const RECT& rect, int32_t minPixels);
