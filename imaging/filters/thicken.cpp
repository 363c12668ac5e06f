// The eight pixels of a byte are counted at once, each in one byte-wide lane of a 64-bit number. The leftmost
// pixel has the most significant lane.
#include <algorithm>
#include <array>
#include <vector>

#include "imaging/filters/bilevel_filters.h"
#include "imaging/image/bit_row.h"

namespace {

using TLanes = uint64_t;

constexpr TLanes kOneInEachLane = 0x0101010101010101;

/// A full window of five rows, with its centre twice.
constexpr int32_t kLargestSum = 16;

/// For every byte, a 1 in the lane of each black pixel.
constexpr std::array<TLanes, 256> kBlackLanes = [] {
    std::array<TLanes, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        for (unsigned bit = 0; bit < 8; ++bit) table[byte] |= TLanes{~byte >> bit & 1} << 8 * bit;
    }
    return table;
}();

/// One bit for each lane that holds more than the threshold.
uint8_t LanesAbove(TLanes sums, int32_t threshold) {
    constexpr TLanes kGatherLowBits = 0x0102040810204080;
    const TLanes above = (sums + kOneInEachLane * (0x7F - threshold)) >> 7 & kOneInEachLane;
    return static_cast<uint8_t>(above * kGatherLowBits >> 56);
}

/// Which pixels of a row may be a centre: from pixel 1 to the first pixel behind the last byte column taken.
Bytes CentreMask(int32_t width, bool startFlag) {
    const int32_t byteColumns = (width - 2 - startFlag + 7) / 8;
    Bytes mask((width + 7) / 8);
    if (byteColumns > 0) WhitenRun(mask.data(), 1, std::min(8 * byteColumns, width - 1));
    return mask;
}

}  // namespace

void ThickenMono(TRKDib& source, int32_t threshold, bool fiveRows, bool startFlag, TRKDib& destination) {
    if (!source.IsMono()) return;
    const int32_t width = source.Width(), height = source.Height();
    const bool fits = destination.IsMono() && destination.Width() == width && destination.Height() == height;
    if (!fits && !destination.CreateWhite(width, height)) return;
    source.WhitenPadding();

    threshold = std::clamp(threshold, -1, kLargestSum);
    const int32_t reach = fiveRows ? 2 : 1;
    const Bytes centres = CentreMask(width, startFlag);
    // The black pixels of each column within the band of rows, between two white borders.
    std::vector<TLanes> bordered(centres.size() + 2);
    TLanes* const band = &bordered[1];
    const auto rowBytes = static_cast<int32_t>(centres.size());

    for (int32_t lowest = 0; lowest < height; ++lowest) {
        const uint8_t* entering = source.RowPtr(lowest);
        for (int32_t i = 0; i < rowBytes; ++i) band[i] += kBlackLanes[entering[i]];
        const int32_t y = lowest - reach;
        if (y < reach) continue;

        const uint8_t* middle = source.RowPtr(y);
        uint8_t* result = destination.RowPtr(y);
        for (int32_t i = 0; i < rowBytes; ++i) {
            const TLanes left = band[i] >> 8 | band[i - 1] << 56;
            const TLanes right = band[i] << 8 | band[i + 1] >> 56;
            result[i] &=
                ~(LanesAbove(left + band[i] + right + kBlackLanes[middle[i]], threshold) & centres[i]);
        }

        const uint8_t* leaving = source.RowPtr(y - reach);
        for (int32_t i = 0; i < rowBytes; ++i) band[i] -= kBlackLanes[leaving[i]];
    }
}
