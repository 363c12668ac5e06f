// A palette image as another program may write it, with fewer entries than its depth allows.
#pragma once

#include "foundation/byte_writer.h"
#include "imaging/image/rk_dib.h"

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
