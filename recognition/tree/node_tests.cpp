/*
 * Scores one cell against one tree node. The node's header picks a range of test records, each
 * record is mapped from the header's reference frame into the cell's box, and what the picture
 * shows there is compared with the trained value. The two rectangle tests average over their
 * records, while the profile test stops at the first failure.
 */
#include "recognition/tree/node_tests.h"

namespace {

/// The mean of `error` over the node's rectangles, mapped into the box, divided by `divisor`.
template <class Error>
int32_t RectMismatch(const TOCRTree& tree, const TOCRNode& node, const TGlyphFrame& box, int32_t divisor,
                     Error error) {
    const TTestPointHandle* header = tree.testHeaders.Stored(node.testHeader);
    // An empty range fails here, which also keeps a zero count out of the division below.
    if (!header || header->Count() == 0 || !header->FitsIn(tree.testRects.StoredCount()))
        return kTotalMismatch;
    int64_t sum = 0;
    for (int32_t i = header->first; i <= header->last; ++i) {
        const TestRect& rect = *tree.testRects.Stored(i);
        sum += error(MapBox(rect.box, header->frame, box), rect.value);
    }
    // Density errors of 10 and 30 over two rectangles give 40 / (2 * 2) = 10, which kMaxMismatch
    // still admits.
    return static_cast<int32_t>(sum / (divisor * header->Count()));
}

}  // namespace

int32_t TestPointsMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                           TGlyphFrame& box) {
    return TestPointsMismatch(tree.testPoints, tree.testHeaders.Stored(node.testHeader), node,
                              spector.Picture(), box);
}

int32_t TopProfileMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                           const TGlyphFrame& box) {
    const TTestPointHandle* header = tree.testHeaders.Stored(node.testHeader);
    if (!header) return 0;
    if (!header->FitsIn(tree.profiles.StoredCount())) return kTotalMismatch;
    for (int32_t i = header->first; i <= header->last; ++i) {
        // Mapped in a copy, since the stored profile must stay in the reference frame for the next
        // cell.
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
    // One wrong rectangle out of four scores 100 / 4 = 25.
    return RectMismatch(tree, node, box, 1, [&](TFrameBox rect, int32_t expected) {
        return int32_t{spector.AnyInk(rect.x1, rect.y1, rect.x2, rect.y2)} == expected ? 0 : kTotalMismatch;
    });
}
