// The four tests of the decision tree. Each says how badly a cell fails a node, from 0 to 100.
//
// A header that names records outside their list fails with 100.
#pragma once

#include <algorithm>

#include "foundation/records/equal_runs.h"
#include "recognition/tree/line_spector.h"
#include "recognition/tree/ocr_tree.h"

constexpr int32_t kTotalMismatch = 100;
/// The walk enters no child with a greater mismatch.
constexpr int32_t kMaxMismatch = 10;
/// Below this a child wins at once, without a look at its later siblings.
constexpr int32_t kDecisiveMismatch = 5;
/// From this many points on, a point test counts its misses; with fewer, one miss fails it.
constexpr int32_t kMinCountedPoints = 9;

/// Widens the box over the points that found the ink they expected, unless the node is a reject.
int32_t TestPointsMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                           TGlyphFrame& box);

/// The same over the header's points in any set that hands them out through Stored, as the tree's list does,
/// looked up in any picture that answers TestPoint, as the spector's does.
template <class TPoints, class TPicture>
int32_t TestPointsMismatch(const TPoints& points, const TTestPointHandle* header, const TOCRNode& node,
                           const TPicture& picture, TGlyphFrame& box) {
    if (!header || !header->FitsIn(points.StoredCount())) return kTotalMismatch;
    const int64_t count = header->Count();
    const bool widens = node.reading.character != TTreeReading::kReject;

    TGlyphFrame widened = box;
    int64_t misses = 0;
    // The tests that find a character's box end in thousands of copies of one point, which need only one
    // look.
    for (int32_t i = header->first, repeats = 0; i <= header->last; i += repeats) {
        const TestPoint& test = *points.Stored(i);
        repeats = CountEqualRun(points, i, header->last);
        const TFramePoint point = MapPoint(test.point, header->frame, box);
        if (!picture.TestPoint(point.x, point.y, test.value)) {
            if (count < kMinCountedPoints) return kTotalMismatch;
            misses += repeats;
        } else if (test.value != 0 && widens) {
            // Ink lies inside the picture, so these are not negative.
            const auto x = static_cast<uint16_t>(point.x), y = static_cast<uint16_t>(point.y);
            widened.left = std::min(widened.left, x);
            widened.right = std::max(widened.right, x);
            widened.top = std::min(widened.top, y);
            widened.bottom = std::max(widened.bottom, y);
        }
    }
    box = widened;
    return misses == 0 ? 0 : static_cast<int32_t>(misses * 100 / count);
}

/// 0 or 100. A node without a header passes.
int32_t TopProfileMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                           const TGlyphFrame& box);

/// Half the mean difference between the rectangles' percentages of ink and the expected ones.
int32_t TestRectDensityMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                                const TGlyphFrame& box);

/// The percentage of rectangles that have ink and should have none, or the other way round.
int32_t TestRectCountMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                              const TGlyphFrame& box);
