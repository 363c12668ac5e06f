/*
 * Folds bytes into a running CRC through a table of 256 entries, so data may come in pieces of any
 * size.
 */
#include "compress/crc32.h"

#include <array>

namespace {

constexpr uint32_t kReflectedPolynomial = 0xEDB88320;

constexpr std::array<uint32_t, 256> kTable = [] {
    std::array<uint32_t, 256> table = {};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t crc = byte;
        // Byte 0x80 shifts down to 1 in seven steps, and the eighth makes its entry the polynomial
        // itself.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? kReflectedPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

uint32_t UpdateCrc32Byte(uint32_t crc, uint8_t byte) {
    return kTable[(crc ^ byte) & 0xFF] ^ crc >> 8;
}

}  // namespace

void TCrc32::UpdateCrc32(ByteView bytes) {
    uint32_t crc = running_;
    for (const uint8_t byte : bytes) crc = UpdateCrc32Byte(crc, byte);
    running_ = crc;
}
