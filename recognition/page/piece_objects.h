// The way back from a page's pieces to flat objects, at the coarseness of their masks.
#pragma once

#include "foundation/progress.h"
#include "recognition/page/ocr_container.h"

/// Appends to the page's objects that of the piece whose mask begins at `offset`.
void PieceToCompactObject(TOCRContainer& page, int32_t offset, const TPicturePiece& piece);

/// Replaces the page's objects by those of its pieces.
void PiecesToCompactObjects(TOCRContainer& page);

/// StoreObjectPieces and then PiecesToCompactObjects, between which `source` is emptied. The cascade may be
/// null. A cancel leaves the page without pieces.
TProgressAnswer StoreObjectPiecesWithProgress(TOCRContainer& page, TCompactObjects& source, ObjectState state,
                                              int32_t minPixels, TCascadeProgres* progress);
