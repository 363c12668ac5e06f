/*
 * Hides bytes under a running XOR mask that depends on the seed and the position but not on the
 * data, so scrambling twice undoes itself.
 */
#include "docpane/storage/scrambler.h"

namespace {

constexpr uint8_t kFirstPeriod = 3;
/// Keeps a mask from being 0.
constexpr uint32_t kMaskFiller = 0x81;

}  // namespace

void ScrambleBytes(ByteSpan bytes, uint32_t seed) {
    if (seed == 0) return;
    uint32_t state = seed;
    uint8_t period = kFirstPeriod;
    for (uint32_t i = 0; i < bytes.size(); ++i) {
        const uint32_t mixed = state + i;
        const auto mask = static_cast<uint8_t>(mixed & 0xFF ? mixed : i | kMaskFiller);
        if (i % period == 0) {
            period += mask;
            // The period wraps at 8 bits, and 0 would make the next remainder divide by zero.
            if (period == 0) period = kFirstPeriod;
        } else {
            bytes[i] ^= mask;
        }
        state = mixed >> 8 | uint32_t{mask} << 24;
    }
}
