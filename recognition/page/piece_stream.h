// TPieceStream: the ink that recognition left over, as one small 1-bit mask per object.
//
// A mask is sampled every xStep columns and yStep rows. A clear bit is ink, and the leftmost column of a byte
// is its LOWEST bit, unlike in a page image.
#pragma once

#include "recognition/page/compact_obj_container.h"
#include "recognition/page/page_records.h"

struct TPieceStream {
    TPieceList pieces;
    /// The masks of all pieces, one after the other.
    TByteList bytes;
    /// The reductions with which the page was recognised.
    int32_t xStep = 2, yStep = 2;

    /// Appends the object's piece. Does nothing while a step is below 1, or for a box beyond 16 bits.
    void BuildObjectMask(const TCompactObject& object);
    /// Appends a piece for every object that has this state and more pixels than the minimum.
    void StoreObjectPieces(const TCompactObjects& source, ObjectState state, int32_t minPixels);
    /// Appends a piece for every object of the container.
    void BuildCompactMasks(const TCompactObjContainer& source);

    /// Whether the piece, whose mask begins at `offset` in the bytes, has ink at this point of the page.
    bool PieceInkAt(int32_t x, int32_t y, int32_t offset, const TPicturePiece& piece) const;
};
