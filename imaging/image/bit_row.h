// One row of a 1-bit image, worked on in bytes and words. A clear bit is black, and the most significant bit
// of a byte is its leftmost pixel. Nothing here checks bounds: columns x1..x2 are inclusive and inside the
// row.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

constexpr uint8_t kWhiteByte = 0xFF;
constexpr uint8_t kBlackByte = 0x00;

constexpr std::array<uint8_t, 256> InitZeroBitTable() {
    std::array<uint8_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) table[byte] = 8 - std::popcount(byte);
    return table;
}

inline constexpr std::array<uint8_t, 256> kZeroBitTable = InitZeroBitTable();

/// The black pixels of a byte.
constexpr uint32_t ZeroBitCount(uint8_t byte) {
    return kZeroBitTable[byte];
}

/// The bit of pixel x within its byte.
constexpr uint8_t PixelMask(int32_t x) {
    return 0x80 >> (x & 7);
}

/// Pixel x and the pixels to its right within its byte.
constexpr uint8_t MaskFrom(int32_t x) {
    return 0xFF >> (x & 7);
}

/// Pixel x and the pixels to its left within its byte.
constexpr uint8_t MaskUpTo(int32_t x) {
    return static_cast<uint8_t>(0xFF80 >> (x & 7));
}

uint32_t CountBlackInBytes(const uint8_t* bytes, int32_t count);
uint32_t CountBlackInRow(const uint8_t* row, int32_t x1, int32_t x2);
void WhitenRun(uint8_t* row, int32_t x1, int32_t x2);
void BlackenRun(uint8_t* row, int32_t x1, int32_t x2);

/// The 32 pixels from column 32 * word on, the leftmost in the top bit and black as 1. Rows are padded to
/// whole words, so the word of any pixel can be read.
inline uint32_t BlackWord(const uint8_t* row, int32_t word) {
    uint32_t stored;
    std::memcpy(&stored, row + 4 * word, sizeof stored);
    return ~__builtin_bswap32(stored);
}

/// Calls visit(first column, last column) for every run of black pixels within x1..x2, from left to right.
template <class Visit>
void ForEachBlackRun(const uint8_t* row, int32_t x1, int32_t x2, Visit&& visit) {
    if (x2 < x1) return;
    constexpr uint32_t kLeftmost = 0x80000000;
    const int32_t lastWord = x2 >> 5;
    uint32_t inside = ~0u >> (x1 & 31);
    uint32_t inRun = 0;
    int32_t start = 0;
    for (int32_t word = x1 >> 5; word <= lastWord; ++word, inside = ~0u) {
        if (word == lastWord) inside &= ~0u << (31 - (x2 & 31));
        const uint32_t black = BlackWord(row, word) & inside;
        for (uint32_t changes = black ^ (black >> 1 | inRun); changes != 0; inRun ^= kLeftmost) {
            const int32_t bit = std::countl_zero(changes);
            changes ^= kLeftmost >> bit;
            if (inRun) {
                visit(start, 32 * word + bit - 1);
            } else {
                start = 32 * word + bit;
            }
        }
    }
    if (inRun) visit(start, x2);
}
