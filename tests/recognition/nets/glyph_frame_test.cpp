/*
 * Checks the overlap of ranges and the mapping of points, boxes and segments between two frames.
 */
#include "recognition/nets/glyph_frame.h"

#include <gtest/gtest.h>

TEST(GlyphFrame, RangesThatOnlyTouchDoNotOverlap) {
    const struct {
        uint16_t a, b;
        // The ends are exclusive. For 21 to 30 the plain difference is 20 - 21, which must come
        // out as 0.
        int overlap;
    } cases[] = {{15, 30, 5}, {21, 30, 0}, {20, 30, 0}, {12, 14, 2}, {0, 9, 0}};
    for (const auto& c : cases) EXPECT_EQ(RangeOverlap(10, 20, c.a, c.b), c.overlap) << c.a;
}

TEST(GlyphFrame, MapsAboutTheCentresAndTruncatesTowardThem) {
    const auto reference = TGlyphFrame::FromEdges(0, 20, 0, 10);
    auto target = TGlyphFrame::FromEdges(100, 105, 50, 53);
    target.scale = 20;

    // The centres are (10, 5) and (102, 51), halves being dropped. Across, the factor is scale 20
    // over 10, so 5 maps to 102 - 10 = 92. Down, it is height 3 over 10, so -5 becomes -1.5, cut
    // to -1, and 0 maps to 50.
    EXPECT_EQ(MapPoint({10, 5}, reference, target), (TFramePoint{102, 51}));
    EXPECT_EQ(MapBox({5, 0, 15, 10}, reference, target), (TFrameBox{92, 50, 112, 52}));
    EXPECT_EQ(MapSegment({Orientation::Vertical, 15, 5, 15}, reference, target),
              (TFrameSegment{Orientation::Vertical, 112, 51, 54}));
    EXPECT_EQ(MapSegment({Orientation::Horizontal, 15, 5, 15}, reference, target),
              (TFrameSegment{Orientation::Horizontal, 54, 92, 112}));

    const TFrameSegment unknown{Orientation{3}, 15, 5, 15};
    EXPECT_EQ(MapSegment(unknown, reference, target), unknown);
    EXPECT_EQ(MapPoint({7, 8}, TGlyphFrame{}, target), (TFramePoint{7, 8})) << "a frame without a height";
}
