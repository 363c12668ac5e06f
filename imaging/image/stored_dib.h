// A bitmap as another program stored it: where its parts lie, checked but not yet copied.
#pragma once

#include <optional>
#include <span>

#include "foundation/bytes.h"
#include "imaging/image/packed_dib.h"

/// "BM"
constexpr uint16_t kBmpSignature = 0x4D42;

struct TStoredDib {
    /// With a positive height, whichever way the rows run.
    BITMAPINFOHEADER header;
    bool topDown;
    /// May be shorter or longer than the full palette of the depth.
    ByteView palette;
    ByteView rows;
};

/// Nothing unless the bytes hold a whole uncompressed image of 1, 4 or 8 bits a pixel, no wider or taller
/// than a page.
std::optional<TStoredDib> ParsePackedDib(ByteView bytes);
/// The same for an image that is only looked at where it lies, up to kMaxImageSide a side.
std::optional<TStoredDib> ParseLentDib(ByteView bytes);
std::optional<TStoredDib> ParseBmpFile(ByteView file);

/// The length of the packed image whose header begins the bytes, as that header gives it; none for a header
/// that ParsePackedDib refuses, and when the bytes end before it.
std::optional<uint64_t> PackedDibLength(ByteView bytes);

/// The longest packed image that a page can be: 8 bits a pixel, at its largest.
constexpr uint64_t kMostPageDibSize = PackedDibSize(0, 0, kMaxPageSide - 1, kMaxPageSide - 1, 8);

/// The full palette of the depth that a page image made of these bytes holds: the entries given, and past
/// them a white entry 1 and black for the others. A 1-bit image given one entry alone has as its other the
/// opposite colour, so that it still holds two colours.
void FillPalette(const TStoredDib& dib, std::span<RGBQUAD> palette);

/// Whether a packed image is laid out and described just as one that the library has made.
bool HasOwnForm(const TStoredDib& dib);
