#include "imaging/image/stored_dib.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/byte_reader.h"

namespace {

/// A `rowsOffset` that leaves no room for a palette says nothing: the rows then follow the palette.
std::optional<TStoredDib> Parse(TByteReader& in, uint64_t rowsOffset, bool (*isSide)(int64_t)) {
    TStoredDib dib{};
    BITMAPINFOHEADER& header = dib.header = in.Read<BITMAPINFOHEADER>();
    const int64_t height = std::abs(int64_t{header.biHeight});
    in.Require(isSide(header.biWidth) && isSide(height));
    in.Require(PaletteEntryCount(header.biBitCount) > 0 && header.biCompression == BI_RGB);
    if (header.biSize > kDibHeaderSize) in.Skip(header.biSize - kDibHeaderSize);
    if (!in.Ok()) return std::nullopt;
    dib.topDown = header.biHeight < 0;
    header.biHeight = static_cast<int32_t>(height);

    uint64_t entries = StatedPaletteCount(header);
    const bool rowsPlaced = rowsOffset >= in.Position() + sizeof(RGBQUAD);
    if (rowsPlaced) entries = std::min<uint64_t>(entries, (rowsOffset - in.Position()) / sizeof(RGBQUAD));
    dib.palette = in.Take(entries * sizeof(RGBQUAD));
    if (rowsPlaced) in.Skip(rowsOffset - in.Position());
    dib.rows = in.Take(height * RowBytes(header.biWidth, header.biBitCount));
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

std::optional<TStoredDib> ParseBmpFile(ByteView file) {
    TByteReader in(file);
    const auto fileHeader = in.Read<BITMAPFILEHEADER>();
    in.Require(fileHeader.bfType == kBmpSignature);
    return Parse(in, fileHeader.bfOffBits, IsPageSide);
}

bool HasOwnForm(const TStoredDib& dib) {
    const BITMAPINFOHEADER& header = dib.header;
    return header.biSize == kDibHeaderSize && header.biPlanes == 1 && !dib.topDown &&
           header.biSizeImage == dib.rows.size() &&
           header.biClrUsed == static_cast<uint32_t>(PaletteEntryCount(header.biBitCount));
}
