/*
 * Counts and paints runs of pixels by masking the two end bytes of a run and taking the bytes
 * between them whole.
 */
#include "imaging/image/bit_row.h"

namespace {

void PaintRun(uint8_t* row, int32_t x1, int32_t x2, uint8_t paint) {
    const auto paintPart = [paint](uint8_t& byte, uint8_t mask) { byte = (byte & ~mask) | (paint & mask); };
    const int32_t first = x1 >> 3, last = x2 >> 3;
    // Within one byte both masks must hold at once, or pixels outside the run would be painted. A
    // run from 3 to 20 instead paints byte 0 under 0x1F, byte 2 under 0xF8 and byte 1 whole.
    if (first == last) return paintPart(row[first], MaskFrom(x1) & MaskUpTo(x2));
    paintPart(row[first], MaskFrom(x1));
    paintPart(row[last], MaskUpTo(x2));
    if (last - first > 1) std::memset(row + first + 1, paint, last - first - 1);
}

uint32_t CountBlackUnder(uint8_t byte, uint8_t mask) {
    // Setting the bits outside the mask makes those pixels white, so they are not counted.
    return ZeroBitCount(byte | ~mask);
}

}  // namespace

uint32_t CountBlackInBytes(const uint8_t* bytes, int32_t count) {
    uint32_t black = 0;
    for (int32_t i = 0; i < count; ++i) black += ZeroBitCount(bytes[i]);
    return black;
}

uint32_t CountBlackInRow(const uint8_t* row, int32_t x1, int32_t x2) {
    const int32_t first = x1 >> 3, last = x2 >> 3;
    if (first == last) return CountBlackUnder(row[first], MaskFrom(x1) & MaskUpTo(x2));
    return CountBlackUnder(row[first], MaskFrom(x1)) + CountBlackInBytes(row + first + 1, last - first - 1) +
           CountBlackUnder(row[last], MaskUpTo(x2));
}

void WhitenRun(uint8_t* row, int32_t x1, int32_t x2) {
    PaintRun(row, x1, x2, kWhiteByte);
}

void BlackenRun(uint8_t* row, int32_t x1, int32_t x2) {
    PaintRun(row, x1, x2, kBlackByte);
}
