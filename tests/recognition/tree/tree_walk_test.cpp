/*
 * Tests the choice of a character by walking a tree over one fixed cell. The first tests call the
 * mismatch functions directly, with nodes whose points, rectangles or profiles have a known number
 * of failures. The later ones add children below the sub-root and run the whole walk through
 * RecogniseCell, reading the result from the patch. Coordinates in the tests are offsets from the
 * cell's centre in percent of its height, which equal pixels here because the cell is 100 high.
 */
#include <gtest/gtest.h>

#include "recognition/tree/node_tests.h"
#include "tests/support/tiny_tree.h"

namespace {

using enum TreeNodeKind;

/// The cell is 100 high with its centre at (100, 100), and all to the right of that centre is ink.
class TreeWalk : public testing::Test {
protected:
    TreeWalk() { spector.SetPicture(PictureOf(200, 200, {{100, 0, 200, 200}})); }

    /// A point that finds ink at (130, 30), and one that finds none at (70, 100).
    static constexpr TestPoint kHit = {{30, -70}, 1}, kMiss = {{-30, 0}, 1};

    /// Points of which this many miss.
    static std::vector<TestPoint> Points(size_t count, size_t misses) {
        std::vector<TestPoint> points(count, kHit);
        // The misses go to the end of the list; there must not be more of them than points.
        std::fill_n(points.rbegin(), misses, kMiss);
        return points;
    }

    std::optional<RecognizeNode> Walk() {
        TRecognizePatch patch(10);
        tree.RecogniseCell(start, cell, spector, patch);
        return patch.LastValidNode();
    }
    // A walk without a result gives the default character, a blank, which the tests below compare
    // with.
    char Character() { return Walk().value_or(RecognizeNode{}).reading.character; }

    TOCRTree tree;
    TTinyTree tiny{tree};
    // Needs tiny, which in turn needs tree: the members are initialised in this order.
    const int32_t start = tiny.AddSubRoot(0, SolidCell);
    const TGlyphFrame cell = CellBox(TColumnCell{100, 50, 150});
    TLineSpector spector;
};

TEST_F(TreeWalk, PointsCountMissesFromNineOnAndWidenTheBox) {
    const struct {
        size_t count, misses;
        char character;
        // One miss in eight points is a full mismatch, one in nine is 100 / 9 = 11. The box grows
        // to the points that hit, as far as 130 and 30, unless the mismatch is 100, the character
        // is '@' or there are no points. The centre stays where it was.
        int32_t mismatch, right, top;
    } cases[] = {{8, 0, 'a', 0, 130, 30},   {8, 1, 'a', 100, 100, 50}, {9, 1, 'a', 11, 130, 30},
                 {10, 3, 'a', 30, 130, 30}, {8, 0, '@', 0, 100, 50},   {0, 0, 'a', 0, 100, 50}};
    for (const auto& c : cases) {
        TGlyphFrame box = cell;
        const TOCRNode node = tree.GetNode(tiny.AddPoints(start, c.character, Points(c.count, c.misses)));
        EXPECT_EQ(TestPointsMismatch(tree, node, spector, box), c.mismatch) << &c - cases;
        EXPECT_EQ(std::tuple(+box.left, +box.right, +box.top), std::tuple(100, c.right, c.top)) << &c - cases;
        EXPECT_EQ(+box.centreX, 100);
    }
}

/// Counts the reads of its points.
struct TCountingPoints : TTestPointList {
    const TestPoint* Stored(int32_t place) const {
        ++reads;
        return TTestPointList::Stored(place);
    }
    mutable int64_t reads = 0;
};

/// Counts the look-ups in a picture.
struct TCountingPicture {
    // TestPointsMismatch takes this type although it has no base class, so it must find this
    // method by its name and arguments.
    bool TestPoint(int32_t x, int32_t y, int32_t expected) const {
        ++lookups;
        return picture.TestPoint(x, y, expected);
    }
    const TBPicture& picture;
    mutable int64_t lookups = 0;
};

TEST_F(TreeWalk, PointsLookOnceAtEachRunOfCopies) {
    /// As many points as a block of the list holds.
    constexpr int32_t kBlock = 65535 / sizeof(TestPoint);
    const struct {
        const char* what;
        int32_t count;
        bool (*misses)(int32_t);
        int32_t mismatch;
    } cases[] = {
        {"copies across blocks, then other copies", 3 * kBlock, [](int32_t i) { return i >= 2 * kBlock; },
         33},
        {"a miss among every hundred", 3 * kBlock, [](int32_t i) { return i % 100 == 50; }, 1},
    };
    for (const auto& c : cases) {
        // Stored hides the base's method, so only reads made through this very type are counted.
        TCountingPoints points;
        int64_t runs = 0;
        for (int32_t i = 0; i < c.count; ++i) {
            points.Append(c.misses(i) ? kMiss : kHit);
            // A run starts at the first point and wherever a hit follows a miss or the reverse.
            // The first case has two runs, the second about two for every hundred points.
            runs += i == 0 || c.misses(i) != c.misses(i - 1);
        }
        const TTestPointHandle header = {0, c.count - 1, TTinyTree::kPercentFrame};
        TGlyphFrame box = cell;
        TCountingPicture picture{spector.Picture()};
        // Drops any reads made while the list was filled.
        points.reads = 0;
        EXPECT_EQ(TestPointsMismatch(points, &header, TOCRNode{}, picture, box), c.mismatch) << c.what;
        EXPECT_EQ(std::tuple(+box.right, +box.top), std::tuple(130, 30)) << c.what;
        // One look-up a run; each point read once, and the first of each run twice more.
        EXPECT_EQ(picture.lookups, runs) << c.what;
        EXPECT_LE(points.reads, c.count + 2 * runs) << c.what;
    }
}

TEST_F(TreeWalk, RectanglesAndProfilesMeasureTheirMismatch) {
    // Around the centre at 100, half covers columns 90 to 109 and is ink from 100 on; paper covers
    // 80 to 99 and has none. Of the three ink tests below only the last fails: 100 / 3 = 33.
    const TFrameBox half = {-10, 0, 9, 9}, paper = {-20, 0, -1, 9};
    const auto density = tree.GetNode(tiny.AddRects(start, RectDensity, ' ', {{half, 40}, {half, 60}}));
    EXPECT_EQ(TestRectDensityMismatch(tree, density, spector, cell), 5);
    const auto ink = tree.GetNode(tiny.AddRects(start, RectInk, ' ', {{half, 1}, {paper, 0}, {paper, 1}}));
    EXPECT_EQ(TestRectCountMismatch(tree, ink, spector, cell), 33);

    const TTopProfile edge = {{Orientation::Horizontal, 0, -10, 10}, 0, 1}, flat = {edge.segment, 0, 0};
    EXPECT_EQ(TopProfileMismatch(tree, tree.GetNode(tiny.AddProfiles(start, ' ', {edge})), spector, cell), 0);
    // Profiles are not averaged: one failure among the two already gives 100.
    EXPECT_EQ(
        TopProfileMismatch(tree, tree.GetNode(tiny.AddProfiles(start, ' ', {edge, flat})), spector, cell),
        100);
}

TEST_F(TreeWalk, OnlyAProfileNodePassesWithoutDataAndNoNodeReadsOutsideItsList) {
    // Header 0 promises six tests while the lists are empty; -1 and 1 name no header at all. A
    // profile node passes for the latter two, but not for a range that its list cannot fill.
    tree.testHeaders.Append({0, 5, TTinyTree::kPercentFrame});
    for (const int32_t header : {-1, 0, 1}) {
        TOCRNode node;
        node.testHeader = header;
        TGlyphFrame box = cell;
        EXPECT_EQ(TestPointsMismatch(tree, node, spector, box), 100);
        EXPECT_EQ(TestRectDensityMismatch(tree, node, spector, box), 100);
        EXPECT_EQ(TestRectCountMismatch(tree, node, spector, box), 100);
        EXPECT_EQ(TopProfileMismatch(tree, node, spector, box), header == 0 ? 100 : 0);
    }
}

TEST_F(TreeWalk, TakesTheFirstBestChildAndStopsLookingBelowFive) {
    const struct {
        char character;
        size_t mismatch;
        // With 100 points the misses are the percentage. 10 is still accepted and 11 is not; '*'
        // neither wins nor ends the search. 'd' only equals 'c' and so loses to it. 'e' at 4 ends
        // the search, so the perfect 'f' is never reached.
        char winner;
    } children[] = {{'a', 11, ' '}, {'*', 0, ' '}, {'b', 10, 'b'}, {'c', 5, 'c'},
                    {'d', 5, 'c'},  {'e', 4, 'e'}, {'f', 0, 'e'}};
    for (const auto& child : children) {
        tiny.AddPoints(start, child.character, Points(100, child.mismatch));
        EXPECT_EQ(Character(), child.winner) << child.character;
    }
}

TEST_F(TreeWalk, TheLastCharacterOnThePathDecidesWithTheBoxOfItsStep) {
    const int32_t a = tiny.AddPoints(start, 'a', {{{10, 0}, 1}});
    const int32_t inner = tiny.AddPoints(a, ' ', {{{20, 0}, 1}});
    EXPECT_EQ(Character(), 'a');
    // The blank inner node widens the box to 120 but names no character, so the result keeps the
    // box of the step at 'a'.
    EXPECT_EQ(+Walk()->box.right, 110);
    const int32_t reject = tiny.AddPoints(inner, '@', {});
    EXPECT_FALSE(Walk());
    tiny.AddPoints(reject, 'b', {});
    EXPECT_EQ(Character(), 'b');
    // The walk goes on below '@', and 'b' takes over the 120 that inner reached, as the two empty
    // nodes add nothing.
    EXPECT_EQ(+Walk()->box.right, 120);
}

TEST(TreeCandidates, HoldTenAtMost) {
    TTreeCandidates first, second;
    second.count = 6;
    EXPECT_TRUE(MergeCandidates(first, second));
    // 6 + 6 would be 12: the merge reports failure, yet fills the list up to ten.
    EXPECT_FALSE(MergeCandidates(first, second));
    EXPECT_EQ(first.count, 10u);
    EXPECT_EQ(CountSignificantChars("a -> b, c"), 3);
    EXPECT_EQ(CountSignificantChars(std::string(60, 'x')), 50);
}

}  // namespace
