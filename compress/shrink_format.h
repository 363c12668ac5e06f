// What the coder and the decoder of the shrink method agree on: LZW with codes of 9 to 13 bits. Codes below
// 256 are bytes, and those above it strings, handed out from the lowest free one.
#pragma once

#include <cstdint>

constexpr int kFirstCodeWidth = 9, kLastCodeWidth = 13;

/// It is followed by one of the two commands.
constexpr uint16_t kControlCode = 256;
constexpr uint16_t kWidenCommand = 1;
/// Frees every string that is not the prefix of another.
constexpr uint16_t kPartialClearCommand = 2;

constexpr uint16_t kFirstStringCode = 257;
constexpr uint16_t kCodeCount = 1 << kLastCodeWidth;
constexpr uint16_t kNoCode = 0xFFFF;
