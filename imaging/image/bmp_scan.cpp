/*
 * Counts or whitens the pixels of a rectangle row by row, after Clamp has cut it to the image.
 */
#include "imaging/image/bmp_scan.h"

uint32_t TBMPScanDriver::CountBlackPixels(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    Clamp(x1, y1, x2, y2);
    if (x2 < x1) return 0;
    uint32_t black = 0;
    for (int32_t y = y1; y <= y2; ++y) black += CountBlackInRow(Row(y), x1, x2);
    return black;
}

uint32_t TBMPScanDriver::CountBlack(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    Clamp(x1, y1, x2, y2);
    const int32_t first = x1 / 8, last = x2 / 8;
    // Division rounds toward zero, so x2 = -5 would give byte 0 and count a rectangle that lies
    // left of the image; hence the separate test for x2 < 0.
    if (x2 < 0 || last < first) return 0;
    uint32_t black = 0;
    for (int32_t y = y1; y <= y2; ++y) black += CountBlackInBytes(Row(y) + first, last - first + 1);
    return black;
}

void TBMPScanWriter::EraseRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Clamp(x1, y1, x2, y2);
    if (x2 < x1) return;
    for (int32_t y = y1; y <= y2; ++y) WhitenRun(Row(y), x1, x2);
}
