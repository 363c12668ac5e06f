// The packed page image: one block with a 40-byte BITMAPINFOHEADER, the palette, and the rows, bottom row
// first, each padded to a multiple of 4 bytes. Coordinates always count rows from the top.
#pragma once

#include <windows.h>

#include <cstdint>

constexpr int32_t kDibHeaderSize = sizeof(BITMAPINFOHEADER);
static_assert(kDibHeaderSize == 40);

constexpr int32_t kMaxPaletteEntries = 256;

/// For a view of an image that a caller lends: far beyond any page, and small enough that no arithmetic on
/// coordinates overflows.
constexpr int32_t kMaxImageSide = 1 << 20;

/// The recognised page keeps its coordinates in signed 16 bits (the characters' edges, the lines' origins,
/// the corners of the unrecognised pieces), so no image that the library holds is wider or taller: a page,
/// and all that is cut from it, saves and loads again however it came.
constexpr int32_t kMaxPageSide = INT16_MAX;

constexpr COLORREF kWhiteColor = 0xFFFFFF;

constexpr int32_t RowBytes(int32_t width, int32_t bits) {
    return static_cast<int32_t>((int64_t{width} * bits + 31) / 32 * 4);
}

/// The size of a full palette; -1 for a depth that the library does not know.
constexpr int32_t PaletteEntryCount(int32_t bits) {
    if (bits == 1 || bits == 4 || bits == 8) return 1 << bits;
    return bits == 24 ? 0 : -1;
}

/// The header of an image that the library makes: uncompressed, its rows bottom-up, with the full palette of
/// its depth. A lent image is drawn with this one as well, whatever header it came with.
constexpr BITMAPINFOHEADER OwnHeader(int32_t width, int32_t height, int32_t bits) {
    BITMAPINFOHEADER header{};
    header.biSize = kDibHeaderSize;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits);
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(int64_t{RowBytes(width, bits)} * height);
    header.biClrUsed = static_cast<DWORD>(PaletteEntryCount(bits));
    return header;
}

/// The size of the image cut from a rectangle, both corners inclusive.
constexpr int64_t PackedDibSize(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t bits) {
    return kDibHeaderSize + int64_t{sizeof(RGBQUAD)} * PaletteEntryCount(bits) +
           int64_t{RowBytes(x2 - x1 + 1, bits)} * (y2 - y1 + 1);
}

constexpr bool IsImageSide(int64_t pixels) {
    return pixels > 0 && pixels <= kMaxImageSide;
}

constexpr bool IsPageSide(int64_t pixels) {
    return pixels > 0 && pixels <= kMaxPageSide;
}
static_assert(PackedDibSize(0, 0, kMaxPageSide - 1, kMaxPageSide - 1, 8) <= INT32_MAX,
              "a page fits one block");

/// The entries of the palette that follows this header. Only for a depth that the library knows.
constexpr uint32_t StatedPaletteCount(const BITMAPINFOHEADER& header) {
    return header.biClrUsed != 0 ? header.biClrUsed : PaletteEntryCount(header.biBitCount);
}

constexpr COLORREF ColorOf(const RGBQUAD& entry) {
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

/// Rec. 601 luma, in thousandths: what decides which of two colours is the darker.
constexpr uint32_t Luminance(const RGBQUAD& entry) {
    return 299 * entry.rgbRed + 587 * entry.rgbGreen + 114 * entry.rgbBlue;
}

/// In a 1-bit image the darker entry is the ink. When entry 0 is the lighter one, the set bits are the ink,
/// and a page image is held with its bits inverted and its entries exchanged. Two entries equally bright, as
/// one colour twice is, leave the clear bits the ink.
constexpr bool IsLighterFirst(const RGBQUAD& first, const RGBQUAD& second) {
    return Luminance(first) > Luminance(second);
}

/// The palette index of pixel x in a row of 1, 4 or 8 bits a pixel.
constexpr uint8_t IndexInRow(const uint8_t* row, int32_t x, int32_t bits) {
    const int32_t firstBit = x * bits;
    return (row[firstBit >> 3] >> (8 - bits - (firstBit & 7))) & ((1 << bits) - 1);
}
