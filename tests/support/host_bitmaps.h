// Bitmaps as another program may write them, byte by byte: of any size, also one that the library refuses,
// and with fewer palette entries than their depth allows.
#pragma once

#include <cstdlib>

#include "foundation/byte_writer.h"
#include "imaging/image/rk_dib.h"

/// A packed image with the full palette of its depth, whose entry 1 is white and the others black, and every
/// byte of its rows `fill`. A negative height makes its rows run top-down.
inline Bytes HostDib(int32_t width, int32_t height, int32_t bits, uint8_t fill) {
    const auto rows = static_cast<uint32_t>(RowBytes(width, bits) * std::abs(height));
    const auto colors = static_cast<uint32_t>(PaletteEntryCount(bits));
    TByteWriter out;
    out.Write(BITMAPINFOHEADER{40, width, height, 1, static_cast<WORD>(bits), BI_RGB, rows, 0, 0, colors, 0});
    for (uint32_t i = 0; i < colors; ++i) out.Write(i == 1 ? RGBQUAD{255, 255, 255, 0} : RGBQUAD{});
    out.Put(Bytes(rows, fill));
    return out.Release();
}

/// The packed image behind a BMP file header.
inline Bytes BmpFileOf(ByteView image) {
    const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
    const auto rowsOffset =
        static_cast<uint32_t>(sizeof(BITMAPFILEHEADER) + header.biSize + sizeof(RGBQUAD) * header.biClrUsed);
    TByteWriter out;
    out.Write(BITMAPFILEHEADER{kBmpSignature, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + image.size()), 0,
                               0, rowsOffset});
    out.Put(image);
    return out.Release();
}

/// One row of 10 pixels, with a palette of `colors` entries of which the first ten are grey and the others
/// black.
inline TRKDib PaletteRow(int bits, uint32_t colors, uint32_t important, const Bytes& row) {
    TByteWriter out;
    out.Write(BITMAPINFOHEADER{40, 10, 1, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0, colors, important});
    for (uint32_t i = 0; i < colors; ++i)
        out.Write(i < 10 ? RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0} : RGBQUAD{});
    Bytes padded = row;
    padded.resize(RowBytes(10, bits));
    out.Put(padded);
    TRKDib image;
    image.CopyFromBytes(out.View());
    return image;
}
