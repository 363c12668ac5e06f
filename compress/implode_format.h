// What the coder and the decoder of the implode method agree on.
//
// The payload is the descriptions of two or three code trees and then, bit by bit from the low end of each
// byte: 1 and a literal, or 0, the low bits of a distance, the code of its high bits and the code of a
// length.
#pragma once

#include <cstdint>

/// The flags of the block header.
constexpr uint16_t kLargeDictionaryFlag = 2;
constexpr uint16_t kLiteralTreeFlag = 4;

constexpr int kLiteralValues = 256;
/// Of the length tree and of the distance tree.
constexpr int kMatchValues = 64;
constexpr int kLongestCode = 16;

/// Behind the code of this length value stand 8 bits that add to it.
constexpr int kLongLength = kMatchValues - 1;

/// With 6 the dictionary has 4 KB, with 7 it has 8 KB.
constexpr int LowDistanceBits(uint16_t flags) {
    return flags & kLargeDictionaryFlag ? 7 : 6;
}

constexpr int ShortestMatch(uint16_t flags) {
    return flags & kLiteralTreeFlag ? 3 : 2;
}
