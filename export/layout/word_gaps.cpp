#include "export/layout/word_gaps.h"

#include <bitset>
#include <climits>

#include "export/layout/rectangles.h"

namespace {

/// A piece below this share of the gap's height squared is a speck.
constexpr double kMinPieceShare = 0.05;
constexpr int64_t kWhollyInsidePercent = 75;
constexpr int64_t kHalfInsidePercent = 50;

constexpr int32_t kGapWidths = 1024;
constexpr int32_t kHighestWordGap = 1000;
/// A threshold below the first share of the space's width is not believed, and the second is taken.
constexpr double kMinSpaceShare = 0.7;
constexpr double kFallbackSpaceShare = 0.9;

constexpr int32_t kMaxCountedSteps = 5;
constexpr double kSpacePerWordGap = 1.4285714285714286;

/// Which widths occur among the gaps of a band.
using TGapWidths = std::bitset<kGapWidths>;

TGapWidths CollectGapWidths(const TPieceIndex& pieces, const TExportWin_ItemSet& band) {
    TGapWidths widths;
    int32_t previousRight = band.Get(0)->left;
    for (const TExportWin_Item& item : band) {
        const int32_t gap = item.left - previousRight;
        if (gap >= 0 && gap < kGapWidths &&
            TableCellScore(pieces, {previousRight, item.top, item.left, item.top + item.height}) <= 0) {
            widths.set(gap);
        }
        previousRight = item.right;
    }
    return widths;
}

/// The middle of the widest, and then highest, range of widths that do not occur although a wider one up to
/// `limit` does. Without such a range, the limit.
int32_t MiddleOfWidestHole(const TGapWidths& widths, int32_t limit) {
    int32_t middle = limit, widest = 0, width = limit;
    while (width >= 0 && !widths[width]) --width;
    while (width >= 0) {
        while (width >= 0 && widths[width]) --width;
        int32_t hole = 0;
        for (; width >= 0 && !widths[width]; --width) ++hole;
        if (hole > widest) {
            widest = hole;
            middle = width + hole / 2;
        }
    }
    return middle;
}

}  // namespace

double TableCellScore(const TPieceIndex& pieces, const RECT& gap) {
    const int64_t gapArea = ClosedArea(gap);
    const double height = gap.bottom - gap.top + 1;
    const auto minArea = static_cast<int64_t>(kMinPieceShare * height * height);

    // Taken in their order, the pieces that lie wholly in the gap add 1 each, and one that lies half in it
    // counts only while the score is still 0: when it comes before all of those.
    int64_t wholly = 0;
    int32_t firstOrder = INT32_MAX;
    bool firstIsHalf = false;
    pieces.ForEachNear(gap, [&](const RECT& piece, int32_t order) {
        const std::optional<RECT> common = CommonRect(piece, gap);
        if (!common || ClosedArea(piece) > gapArea || ClosedArea(*common) < minArea) return;
        const int64_t inside = ClosedArea(*common) * 100 / ClosedArea(piece);
        if (inside < kHalfInsidePercent) return;
        const bool isHalf = inside < kWhollyInsidePercent;
        wholly += !isHalf;
        if (order < firstOrder) {
            firstOrder = order;
            firstIsHalf = isHalf;
        }
    });
    return static_cast<double>(wholly) + (firstIsHalf ? 0.5 : 0);
}

int32_t ComputeWordGap(const TPieceIndex& pieces, const TExportWin_ItemSet& band) {
    if (band.Count() < 2) return 1;

    double spaceSum = 0;
    for (const TExportWin_Item& item : band.InStorageOrder()) spaceSum += item.spaceWidth;
    const double space = spaceSum / band.Count();
    auto wordGap = static_cast<int32_t>(space);

    const TGapWidths widths = CollectGapWidths(pieces, band);
    int32_t highestHole = kHighestWordGap;
    while (highestHole >= 0 && widths[highestHole]) --highestHole;
    if (highestHole > 0 && wordGap <= highestHole) {
        wordGap = MiddleOfWidestHole(widths, wordGap);
        if (wordGap < kMinSpaceShare * space) wordGap = static_cast<int32_t>(kFallbackSpaceShare * space);
    }
    return std::max(wordGap, 1);
}

int32_t GapSteps(int32_t gap, int32_t wordGap, int32_t step) {
    return gap < wordGap ? 0 : (gap - wordGap) / step + 1;
}

int32_t SpacesForSteps(int32_t steps, int32_t wordGap, int32_t spaceWidth) {
    if (steps <= kMaxCountedSteps) return std::max(steps, 0);
    return static_cast<int32_t>(2 * spaceWidth / (wordGap * kSpacePerWordGap)) + 2;
}
