// TPieceStream: the ink that recognition left over, as one small 1-bit mask per object.
//
// A mask is sampled every xStep columns and yStep rows. A clear bit is ink, and the leftmost column of a byte
// is its LOWEST bit, unlike in a page image.
#pragma once

#include "recognition/page/page_records.h"

struct TPieceStream {
    TPieceList pieces;
    /// The masks of all pieces, one after the other.
    TByteList bytes;
    /// The reductions with which the page was recognised.
    int32_t xStep = 2, yStep = 2;
};
