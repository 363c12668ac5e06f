// The records of a recognised page and their lists. Coordinates are pixels of the page image as it was
// recognised, columns from the left and rows from the top.
#pragma once

#include <windows.h>

#include <limits>

#include "foundation/records/data_set.h"
#include "imaging/image/packed_dib.h"

#pragma pack(push, 1)

/// One recognised character.
struct TCharData {
    uint8_t code;
    /// The x at which the character is placed when its line is drawn in the line's font.
    int16_t origin;
    /// The extent of its box on the page.
    int16_t left, right;

    bool operator==(const TCharData&) const = default;
};
static_assert(sizeof(TCharData) == 7);

/// Where the mask of an unrecognised object lies. Its bytes follow those of all earlier pieces.
struct TPicturePiece {
    int16_t left, top, bytesPerRow, rows;

    int32_t MaskSize() const { return bytesPerRow * rows; }
    bool operator==(const TPicturePiece&) const = default;
};
static_assert(sizeof(TPicturePiece) == 8);

#pragma pack(pop)

// The file readers refuse a page that the narrowest of these coordinates cannot address.
static_assert(std::numeric_limits<decltype(TCharData::left)>::max() >= kMaxPageSide);
static_assert(std::numeric_limits<decltype(TPicturePiece::top)>::max() >= kMaxPageSide);

/// One recognised line.
struct TLineHandle {
    /// Its characters in the page's text, both inclusive.
    int32_t first, last;
    /// An index into the page's fonts.
    int32_t font;
    /// The left edge of its box, and the top of its font's character cells.
    int32_t x, y;

    bool operator==(const TLineHandle&) const = default;
};

/// A box that recognition set aside as a picture.
struct TFotoRect {
    int32_t left, top, right, bottom;
    int32_t reserved[2] = {};

    bool operator==(const TFotoRect&) const = default;
};

struct TDCPiece {
    int32_t words[4];
};

struct TGraphRect {
    int32_t left, top, right, bottom;
};

struct TFotoList : TDataSet<TFotoRect> {
    TFotoList() : TDataSet(50) {}
};

struct TLogFontList : TDataSet<LOGFONTA> {
    TLogFontList() : TDataSet(50) {}
};

using TTextData = TDataSet<TCharData>;
using TLineHandleList = TDataSet<TLineHandle>;
using TDCPieceList = TDataSet<TDCPiece>;
using TGraphRectList = TDataSet<TGraphRect>;
using TPieceList = TDataSet<TPicturePiece>;
using TByteList = TDataSet<uint8_t>;
