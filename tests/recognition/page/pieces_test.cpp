/*
 * Follows leftover ink from runs or page components to coarse bit masks and back to objects. Store
 * takes exact runs, BuildCompactMasks samples them at the page's steps, and PiecesToCompactObjects
 * makes runs out of the masks again, so lengths come back as whole steps. The later tests take
 * components from a picture and check the size limit, the failure when there are too many runs,
 * and cancelling.
 */
#include <gtest/gtest.h>

#include "imaging/components/compact_streams.h"
#include "recognition/page/leftover_pieces.h"
#include "recognition/page/piece_objects.h"
#include "tests/support/page_painter.h"

namespace {

using Runs = std::vector<TDCSegment>;

const Art kLeftovers = {
    "..........##..",
    ".#########....",
    ".#.......#..##",
    ".........#..##",
};

Bytes MasksOf(const TOCRContainer& page) {
    return {page.bytes.begin(), page.bytes.end()};
}

TEST(Pieces, AreSampledAtThePagesSteps) {
    // A clear bit is ink. In the first case the run begins (6 - 4) / 2 = 1 step into the box, and
    // its 5 pixels make two whole steps. Bits 1 and 2 are cleared in the second sampled row,
    // giving 0xF9.
    const struct {
        const char* what;
        int32_t xStep;
        RECT box;
        Runs runs;
        Bytes mask;
    } cases[] = {
        {"the lowest bit is leftmost", 2, {4, 2, 14, 9}, {{6, 4, 5}}, {0xFF, 0xF9, 0xFF}},
        {"a point left of the box", 2, {5, 4, 8, 6}, {{5, 4, 3}}, {0xFE}},
        {"a short run and an odd row", 2, {0, 0, 8, 2}, {{1, 0, 1}, {0, 1, 8}}, {0xFF}},
        {"a run nearer the next column", 3, {0, 0, 24, 2}, {{2, 0, 3}}, {0xFD, 0xFF}},
        {"lower than a step", 2, {0, 0, 8, 1}, {{0, 0, 8}}, {}},
    };
    for (const auto& c : cases) {
        TOCRContainer page;
        page.xStep = c.xStep;
        page.Store(c.box, c.runs);
        page.BuildCompactMasks(page);
        ASSERT_EQ(page.pieces.Count(), 1) << c.what;
        EXPECT_EQ(page.pieces.Get(0)->MaskSize(), std::ssize(c.mask)) << c.what;
        EXPECT_EQ(MasksOf(page), c.mask) << c.what;
    }
}

TEST(Pieces, ComeFromTheComponentsAboveTheMinimum) {
    const TRKDib image = PageFromArt(kLeftovers);
    TOCRContainer page;
    page.xStep = page.yStep = 1;
    // The square has exactly 4 pixels and is not above the minimum. The pair at the top touches
    // the large shape only by a corner and is a component of its own.
    EXPECT_TRUE(ExtractLeftoverPieces(page, image.Handle(), 4));
    ASSERT_EQ(page.pieces.Count(), 1);
    EXPECT_EQ(*page.pieces.Get(0), (TPicturePiece{1, 1, 2, 3}));
    // Two bytes a row: the first row has nine pixels, which clear all of byte one and the lowest
    // bit of byte two.
    EXPECT_EQ(MasksOf(page), (Bytes{0x00, 0xFE, 0xFE, 0xFE, 0xFF, 0xFE}));

    EXPECT_TRUE(ExtractPiecesInRect(page, image.Handle(), {11, 0, 13, 3}, 3));
    ASSERT_EQ(page.pieces.Count(), 2);
    EXPECT_EQ(*page.pieces.Get(1), (TPicturePiece{12, 2, 1, 2}));
}

TEST(Pieces, TurnBackIntoObjects) {
    TOCRContainer page;
    page.Store({4, 2, 14, 9}, Runs{{6, 4, 5}});
    page.Store({20, 0, 36, 2}, Runs{{20, 0, 2}, {30, 0, 6}});
    page.BuildCompactMasks(page);
    PiecesToCompactObjects(page);

    TCompactObjContainer copy;
    // One run is already in the copy, so the run indexes of the appended objects must move up by
    // one.
    copy.Store({}, Runs(1));
    copy.AppendCompactObjects(page);
    ASSERT_EQ(copy.objects.Count(), 3);
    EXPECT_EQ(*copy.objects.Get(1), (TVCompactObject{4, 2, 10, 8, 1, 2}));
    // The run of 5 comes back as 4, two steps of 2, and its one sampled row is repeated for the
    // row below.
    EXPECT_EQ(copy.RunsOf(*copy.objects.Get(1)), (Runs{{6, 4, 4}, {6, 5, 4}}));
    EXPECT_EQ(copy.RunsOf(*copy.objects.Get(2)), (Runs{{20, 0, 2}, {20, 1, 2}, {30, 0, 6}, {30, 1, 6}}));
}

TEST(Pieces, AreKeptAllOrTheExtractionFails) {
    // 2,000 runs a row. At 820 rows a builder has no room for them all.
    const struct {
        int rows;
        bool whole;
    } cases[] = {{800, true}, {830, false}};
    for (const auto& c : cases) {
        TPagePainter painter(4000, c.rows);
        painter.Hatch(0, 0, 4000, c.rows);
        TOCRContainer page;
        page.xStep = page.yStep = 4;
        EXPECT_EQ(ExtractLeftoverPieces(page, painter.Handle(), 8), c.whole) << c.rows;
        // When the extraction fails, only its answer is checked, not what the page holds.
        if (c.whole) {
            EXPECT_EQ(page.pieces.Count(), 2000);
        }
    }
}

int32_t WINAPI CancelFrom(int32_t position, void* from) {
    return position >= *static_cast<int32_t*>(from);
}

TEST(Pieces, AreDroppedOnCancel) {
    const TRKDib image = PageFromArt(kLeftovers);
    // Positions go up to 100, so a limit of 101 never cancels and all three components are kept.
    // Cancelling at 60 also drops what was stored before.
    const struct { int32_t cancelFrom, piecesLeft; } cases[] = {{0, 0}, {60, 0}, {101, 3}};
    // Each case is copied because the callback's argument is a pointer to non-const.
    for (auto c : cases) {
        TCompactStream stream(image.Handle());
        stream.Run();
        TCascadeProgres progress(CancelFrom, &c.cancelFrom);
        progress.PushLevel(0, 100, 0, 100);
        TOCRContainer page;
        StoreObjectPiecesWithProgress(page, stream.Objects(), ObjectState::Live, 0, &progress);
        EXPECT_EQ(page.pieces.Count(), c.piecesLeft) << c.cancelFrom;
        EXPECT_EQ(page.objects.Count(), c.piecesLeft) << c.cancelFrom;
        // Only the level pushed above may remain, even after a cancel.
        EXPECT_EQ(progress.Depth(), 1);
    }
}

}  // namespace
