#include "recognition/tree/node_tests.h"

#include "foundation/records/equal_runs.h"

namespace {

int64_t RecordCount(const TTestPointHandle& header) {
    return std::max<int64_t>(int64_t{header.last} - header.first + 1, 0);
}

/// The mean of `error` over the node's rectangles, mapped into the box, divided by `divisor`.
template <class Error>
int32_t RectMismatch(const TOCRTree& tree, const TOCRNode& node, const TGlyphFrame& box, int32_t divisor,
                     Error error) {
    const TTestPointHandle* header = tree.testHeaders.Stored(node.testHeader);
    if (!header || RecordCount(*header) == 0 || !header->FitsIn(tree.testRects.StoredCount()))
        return kTotalMismatch;
    int64_t sum = 0;
    for (int32_t i = header->first; i <= header->last; ++i) {
        const TestRect& rect = *tree.testRects.Stored(i);
        sum += error(MapBox(rect.box, header->frame, box), rect.value);
    }
    return static_cast<int32_t>(sum / (divisor * RecordCount(*header)));
}

}  // namespace

int32_t TestPointsMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                           TGlyphFrame& box) {
    const TTestPointHandle* header = tree.testHeaders.Stored(node.testHeader);
    if (!header || !header->FitsIn(tree.testPoints.StoredCount())) return kTotalMismatch;
    const int64_t count = RecordCount(*header);
    const bool widens = node.reading.character != TTreeReading::kReject;

    TGlyphFrame widened = box;
    int64_t misses = 0;
    // The tests that find a character's box end in thousands of copies of one point, which need only one
    // look.
    for (int32_t i = header->first, repeats = 0; i <= header->last; i += repeats) {
        const TestPoint& test = *tree.testPoints.Stored(i);
        repeats = CountEqualRun(tree.testPoints, i, header->last);
        const TFramePoint point = MapPoint(test.point, header->frame, box);
        if (!spector.Picture().TestPoint(point.x, point.y, test.value)) {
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

int32_t TopProfileMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                           const TGlyphFrame& box) {
    const TTestPointHandle* header = tree.testHeaders.Stored(node.testHeader);
    if (!header) return 0;
    if (!header->FitsIn(tree.profiles.StoredCount())) return kTotalMismatch;
    for (int32_t i = header->first; i <= header->last; ++i) {
        TTopProfile profile = *tree.profiles.Stored(i);
        profile.segment = MapSegment(profile.segment, header->frame, box);
        if (!spector.TestProfile(profile)) return kTotalMismatch;
    }
    return 0;
}

int32_t TestRectDensityMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                                const TGlyphFrame& box) {
    return RectMismatch(tree, node, box, 2, [&](TFrameBox rect, int32_t expected) {
        return std::abs(spector.Density(rect.x1, rect.y1, rect.x2, rect.y2) - expected);
    });
}

int32_t TestRectCountMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                              const TGlyphFrame& box) {
    return RectMismatch(tree, node, box, 1, [&](TFrameBox rect, int32_t expected) {
        return int32_t{spector.AnyInk(rect.x1, rect.y1, rect.x2, rect.y2)} == expected ? 0 : kTotalMismatch;
    });
}
