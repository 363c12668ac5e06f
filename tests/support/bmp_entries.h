// A BMP file that the library wrote, read as another program reads it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "foundation/bytes.h"
#include "imaging/image/packed_dib.h"

/// Whether another program finds a palette entry for every pixel of a BMP file: the palette of biClrUsed
/// entries, or of the full count of the depth when that is 0, lies before the rows, and no pixel's index
/// reaches past it. Only for an uncompressed file of 1, 4 or 8 bits a pixel.
inline testing::AssertionResult EveryPixelHasAnEntry(ByteView file) {
    BITMAPFILEHEADER fileHeader;
    BITMAPINFOHEADER header;
    if (file.size() < sizeof fileHeader + sizeof header) return testing::AssertionFailure() << "no header";
    std::memcpy(&fileHeader, file.data(), sizeof fileHeader);
    std::memcpy(&header, file.data() + sizeof fileHeader, sizeof header);
    const int32_t bits = header.biBitCount, width = header.biWidth, height = std::abs(header.biHeight);
    const uint32_t entries = StatedPaletteCount(header);
    const size_t paletteEnd = sizeof fileHeader + header.biSize + sizeof(RGBQUAD) * entries;
    const size_t stride = RowBytes(width, bits);
    if (paletteEnd > fileHeader.bfOffBits) return testing::AssertionFailure() << "the rows cut the palette";
    if (fileHeader.bfOffBits + stride * height > file.size())
        return testing::AssertionFailure() << "cut rows";
    for (int32_t y = 0; y < height && entries < 1u << bits; ++y) {
        const uint8_t* row = file.data() + fileHeader.bfOffBits + stride * y;
        for (int32_t x = 0; x < width; ++x) {
            const unsigned index = IndexInRow(row, x, bits);
            if (index >= entries) {
                return testing::AssertionFailure() << "pixel " << x << " of stored row " << y << " has index "
                                                   << index << " of " << entries;
            }
        }
    }
    return testing::AssertionSuccess();
}
