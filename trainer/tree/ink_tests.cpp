#include "trainer/tree/ink_tests.h"

#include <cmath>

#include "recognition/tree/node_tests.h"

namespace {

/// In heights of the cell. Most rectangles lie within this reach, and the rest within about twice as much.
constexpr double kReachAcross = 1.35, kReachUp = 1.2, kReachDown = 1.08;
constexpr double kNearShare = 0.75, kFarReach = 1.9;
constexpr double kShortestHalfSide = 0.04, kHalfSideRange = 0.35;
/// Sides grow by this part for each height of the cell that they lie away from it.
constexpr double kGrowth = 0.7;

/// The walk accepts a density node while its differences sum to less than this for each of its rectangles.
constexpr int32_t kErrorPerRect = 2 * (kMaxMismatch + 1);

int16_t InPoolUnits(double heights) {
    return static_cast<int16_t>(std::lround(heights * kPoolUnit));
}

/// Mostly short, sometimes as long as a stroke.
double HalfSide(double distance, TRandom& random) {
    const double share = random.Between(0, 1);
    return (kShortestHalfSide + kHalfSideRange * share * share * share) * (1 + kGrowth * distance);
}

int32_t RecordCount(const TInkTest& test) {
    return std::max(static_cast<int32_t>(test.terms.size()), test.tolerance / kErrorPerRect) + 1;
}

}  // namespace

TRectPool RandomRectPool(TRandom& random) {
    TRectPool pool;
    for (TFrameBox& rect : pool) {
        const double reach = random.Chance(kNearShare) ? 1 : kFarReach;
        const double x = reach * random.Around(-kReachAcross, kReachAcross);
        const double y = reach * random.Around(-kReachUp, kReachDown);
        const double distance = std::max({std::abs(x), std::abs(y), 0.5}) - 0.5;
        const double halfWidth = HalfSide(distance, random), halfHeight = HalfSide(distance, random);
        rect = {InPoolUnits(x - halfWidth), InPoolUnits(y - halfHeight), InPoolUnits(x + halfWidth),
                InPoolUnits(y + halfHeight)};
    }
    return pool;
}

TDensities Measure(const TRectPool& pool, const TLineSpector& spector, const TGlyphFrame& cell) {
    TDensities densities;
    for (int32_t i = 0; i < kPoolRects; ++i) {
        const TFrameBox rect = MapBox(pool[i], kPoolFrame, cell);
        densities[i] = static_cast<uint8_t>(spector.Density(rect.x1, rect.y1, rect.x2, rect.y2));
    }
    return densities;
}

TInkTest TInkTest::Opposite() const {
    TInkTest opposite{terms, 100 * static_cast<int32_t>(terms.size()) - tolerance - 1};
    for (TTerm& term : opposite.terms) term.inked = !term.inked;
    return opposite;
}

std::vector<TestRect> TInkTest::Records(const TRectPool& pool) const {
    std::vector<TestRect> records;
    for (const TTerm term : terms)
        records.push_back({pool[term.rect], static_cast<uint16_t>(term.inked ? 100 : 0)});
    // Every empty rectangle raises what the walk tolerates, and the last takes back what is too much.
    records.resize(RecordCount(*this), {kEmptyRect, 0});
    records.back().value = static_cast<uint16_t>(kErrorPerRect * records.size() - 1 - tolerance);
    return records;
}

int32_t TInkTest::FileBytes() const {
    constexpr int32_t kChild = sizeof(TVertex) + sizeof(TStandardBranch) + sizeof(TOCRNode);
    return 2 * kChild + sizeof(TTestPointHandle) + sizeof(TestRect) * RecordCount(*this);
}
