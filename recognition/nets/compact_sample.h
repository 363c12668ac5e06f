// What the compact-pattern net knows of a component: two small grey pictures and a few shape numbers.
#pragma once

#include "recognition/nets/zone_densities.h"

/// Column by column, like the zones: cell (c, r) is element 8 × c + r, or 4 × c + r.
using TGrid8 = std::array<uint8_t, 64>;
using TGrid4 = std::array<uint8_t, 16>;

/// Each cell is the truncated mean of the four that it covers.
TGrid4 HalveGrid(const TGrid8& grid);

/// The sum of the absolute differences of the cells. Compilers make one instruction of every 16 of them.
template <size_t Cells>
int32_t GridDifference(const std::array<uint8_t, Cells>& a, const std::array<uint8_t, Cells>& b) {
    int32_t sum = 0;
#pragma GCC unroll 4
    for (size_t i = 0; i < Cells; ++i) sum += __builtin_abs(a[i] - b[i]);
    return sum;
}

/// The GridDifference of two 8 × 8 grids that makes one percent of distance.
constexpr int32_t kDifferencePerPercent = 64 * kFullInk / 100;

#pragma pack(push, 1)
/// What a pattern stands for.
struct TEngramHead {
    char character = ' ';
    uint8_t hint = 0;   ///< Handed to FillClassCandidates with a match.
    uint16_t code = 0;  ///< The trainer's own; handed out with a match.
};
#pragma pack(pop)

struct TCompactSample {
    TEngramHead head;  ///< Only for a sample that is to become an engram.
    int32_t height = 0, width = 0, pixels = 0;
    int32_t density = 0, aspect = 0;
    TGrid8 grid8{};
    TGrid4 grid4{};
    /// Percent of ink: top middle, bottom middle, centre, top left, bottom left, bottom right.
    std::array<int32_t, 6> features{};

    /// The whole measurement of a component.
    static TCompactSample Of(const TCompactObject& object);

    /// Fills both grids and the features.
    void FromGrey16(const TZoneGrid& zones);
    /// Fills density and aspect from height, width and pixels.
    void SetShapeRatios();
    void FillFlat(uint8_t grey);

    /// 0 for an empty box.
    int32_t Density() const;
    int32_t Aspect() const;

    /// 0 for equal grids, 100 for full ink against none.
    int32_t GridDistance(const TGrid8& grid) const {
        return GridDifference(grid8, grid) / kDifferencePerPercent;
    }
};
