/*
 * Checks uncompressed bitmaps held in memory, packed or as BMP files, and finds their palette and
 * rows without copying them. The parsing entry points share one path: it reads the header, passes
 * over the rest of a longer one, takes the palette and then the rows, and gives nothing if a step
 * fails. The views in the result point into the caller's bytes, which must outlive it.
 */
#include "imaging/image/stored_dib.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/byte_reader.h"

namespace {

/// Of the header that the rest depends on, nothing is left unchecked. A longer header stays to be skipped.
bool ReadHeader(TByteReader& in, BITMAPINFOHEADER& header, bool (*isSide)(int64_t)) {
    header = in.Read<BITMAPINFOHEADER>();
    // The height is widened before its sign is dropped, as the lowest 32-bit value has no positive
    // counterpart.
    in.Require(isSide(header.biWidth) && isSide(std::abs(int64_t{header.biHeight})));
    in.Require(PaletteEntryCount(header.biBitCount) > 0 && header.biCompression == BI_RGB);
    return in.Ok();
}

// A stated size below kDibHeaderSize counts as that size, so the subtraction in Parse cannot wrap
// round.
uint64_t HeaderSize(const BITMAPINFOHEADER& header) {
    return std::max<uint64_t>(header.biSize, kDibHeaderSize);
}

uint64_t RowsSize(const BITMAPINFOHEADER& header) {
    return std::abs(int64_t{header.biHeight}) * RowBytes(header.biWidth, header.biBitCount);
}

/// A `rowsOffset` that leaves no room for a palette says nothing: the rows then follow the palette.
std::optional<TStoredDib> Parse(TByteReader& in, uint64_t rowsOffset, bool (*isSide)(int64_t)) {
    TStoredDib dib{};
    BITMAPINFOHEADER& header = dib.header;
    if (!ReadHeader(in, header, isSide)) return std::nullopt;
    in.Skip(HeaderSize(header) - kDibHeaderSize);
    if (!in.Ok()) return std::nullopt;
    const uint64_t rows = RowsSize(header);
    dib.topDown = header.biHeight < 0;
    header.biHeight = std::abs(header.biHeight);

    uint64_t entries = StatedPaletteCount(header);
    const bool rowsPlaced = rowsOffset >= in.Position() + sizeof(RGBQUAD);
    // The offset can cut the palette short: after a file header and a 40-byte header the position
    // is 54, so rows at 70 leave room for (70 - 54) / 4 = 4 entries, however many are stated.
    if (rowsPlaced) entries = std::min<uint64_t>(entries, (rowsOffset - in.Position()) / sizeof(RGBQUAD));
    dib.palette = in.Take(entries * sizeof(RGBQUAD));
    if (rowsPlaced) in.Skip(rowsOffset - in.Position());
    dib.rows = in.Take(rows);
    if (!in.Ok()) return std::nullopt;
    return dib;
}

}  // namespace

std::optional<TStoredDib> ParsePackedDib(ByteView bytes) {
    TByteReader in(bytes);
    return Parse(in, 0, IsPageSide);
}

std::optional<TStoredDib> ParseLentDib(ByteView bytes) {
    TByteReader in(bytes);
    return Parse(in, 0, IsImageSide);
}

std::optional<uint64_t> PackedDibLength(ByteView bytes) {
    TByteReader in(bytes);
    BITMAPINFOHEADER header;
    if (!ReadHeader(in, header, IsPageSide)) return std::nullopt;
    return HeaderSize(header) + uint64_t{StatedPaletteCount(header)} * sizeof(RGBQUAD) + RowsSize(header);
}

std::optional<TStoredDib> ParseBmpFile(ByteView file) {
    TByteReader in(file);
    const auto fileHeader = in.Read<BITMAPFILEHEADER>();
    // A wrong signature comes to light in the Ok test of ReadHeader.
    in.Require(fileHeader.bfType == kBmpSignature);
    return Parse(in, fileHeader.bfOffBits, IsPageSide);
}

void FillPalette(const TStoredDib& dib, std::span<RGBQUAD> palette) {
    std::ranges::fill(palette, RGBQUAD{});
    if (palette.size() > 1) palette[1] = {255, 255, 255, 0};
    const size_t entries = std::min(dib.palette.size() / sizeof(RGBQUAD), palette.size());
    MemCopy(palette.data(), dib.palette.data(), entries * sizeof(RGBQUAD));
    // A lone entry (10, 20, 30) gets (245, 235, 225) beside it, in place of the white set above.
    if (palette.size() == 2 && entries == 1) {
        const RGBQUAD given = palette[0];
        palette[1] = {uint8_t(255 - given.rgbBlue), uint8_t(255 - given.rgbGreen),
                      uint8_t(255 - given.rgbRed), 0};
    }
}

bool HasOwnForm(const TStoredDib& dib) {
    const BITMAPINFOHEADER& header = dib.header;
    // Parse has made the height positive, so only topDown still tells how the rows ran. A
    // biClrUsed of 0 fails here, even where it stands for a full palette.
    return header.biSize == kDibHeaderSize && header.biPlanes == 1 && !dib.topDown &&
           header.biSizeImage == dib.rows.size() &&
           header.biClrUsed == static_cast<uint32_t>(PaletteEntryCount(header.biBitCount));
}
