/*
 * Walks the rows from the top and passes each byte to the scanner for the image's depth, which
 * splits it into pixels and reports the coloured ones through Pixel.
 */
#include "imaging/image/dib_analizator.h"

#include "imaging/image/bit_row.h"

void DIBAnalizator::Run() {
    if (!HasImage() || !Start()) return;
    Scan(Bits(), LastByte(), LastRow());
    Finish();
}

void DIBAnalizator::Scan(const uint8_t* bits, int32_t lastByte, int32_t lastRow) {
    for (int32_t y = 0; y <= lastRow; ++y) {
        // Rows are stored bottom first, so row 0 lies lastRow strides into the bits. The stride is
        // lastByte + 1.
        const uint8_t* row = bits + ptrdiff_t{lastRow - y} * (lastByte + 1);
        for (int32_t i = 0; i <= lastByte; ++i) {
            switch (BitCount()) {
                case 1: ScanByte1(i, y, row[i]); break;
                case 4: ScanByte4(i, y, row[i]); break;
                case 8: ScanByte8(i, y, row[i]); break;
                // A 24-bit image ends the walk at its first byte with no pixel reported, yet Run
                // still calls Finish.
                default: return;
            }
        }
    }
}

void DIBAnalizator::ScanByte1(int32_t byteIndex, int32_t y, uint8_t byte) {
    if (byte != kWhiteByte) ReportPixels(byteIndex, y, byte, 1);
}

void DIBAnalizator::ScanByte4(int32_t byteIndex, int32_t y, uint8_t byte) {
    if (byte != kWhiteByte) ReportPixels(byteIndex, y, byte, 4);
}

void DIBAnalizator::ScanByte8(int32_t byteIndex, int32_t y, uint8_t byte) {
    ReportPixels(byteIndex, y, byte, 8);
}

void DIBAnalizator::ReportPixels(int32_t byteIndex, int32_t y, uint8_t byte, int32_t bits) {
    const int32_t pixelsPerByte = 8 / bits;
    for (int32_t i = 0; i < pixelsPerByte; ++i) {
        const int32_t x = byteIndex * pixelsPerByte + i;
        // The walk covers row padding too: a 1-bit row 10 pixels wide has 4 bytes, and the width
        // test drops x from 10 to 31. The byte is read as a row of its own, so the index comes
        // from i, not x.
        if (x < Width() && PaletteColor(IndexInRow(&byte, i, bits)) != kWhiteColor) Pixel(x, y);
    }
}
