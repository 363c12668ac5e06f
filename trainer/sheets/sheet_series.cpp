/*
 * Packs an optional draw number from the environment and the series into the high half of a seed,
 * leaving the low half to count sheets.
 */
#include "trainer/sheets/sheet_series.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

uint64_t Draw() {
    static const uint64_t draw = [] {
        const char* text = std::getenv("PG_SHEET_DRAW");
        if (!text || !*text) return uint64_t{0};
        char* end = nullptr;
        const unsigned long long value = std::strtoull(text, &end, 10);
        if (*end != '\0' || value > 0xFFFF) throw std::runtime_error("PG_SHEET_DRAW must be 0 to 65535");
        return uint64_t{value};
    }();
    return draw;
}

}  // namespace

uint64_t FirstSeed(Series series) {
    // Draw 1 of Patterns starts at 0x0001000200000000.
    return Draw() << 48 | static_cast<uint64_t>(series) << 32;
}
