/*
 * Runs chosen text stages on a rig whose fonts, corrector, punctuation net and tree know just what
 * each test teaches them. The usual course is to teach, draw rows of shapes, build the lines, run
 * a range of stages and compare the text, where each character is followed by its font class.
 * Teaching and drawing must come before the stages run. Each case gets a new rig, because bases,
 * lines and items would otherwise carry over.
 */
#include <gtest/gtest.h>

#include "foundation/code_page.h"
#include "recognition/nets/punctuation_net.h"
#include "tests/recognition/engine/stage_rig.h"
#include "tests/support/tiny_tree.h"

namespace {

using enum OcrStage;
using enum Shape;

/// Makes the punctuation net take an object of this size and place beside an x-height glyph 20 high for
/// marks.
void TeachMark(TStageRig& rig, int32_t top, int32_t size, uint32_t flags) {
    TLineKontekstDataBase& base = rig.bases.lineContext;
    // Comes first because the sample below is added under the root of class 0.
    TeachBuiltInPunctuation(base, {});
    // Describes a solid square: its ink equals size * size.
    TRestFeatures features = MakeRestFeatures(0, 20, 0, top, size, top + size, size * size);
    features.flags = flags;
    TeachSample(base, base.classRoots[0].root, features);
}

/// Makes the tree read the stem of an Ell as this character, reaching so many columns along its foot.
void TeachStem(TStageRig& rig, int32_t fontRow, char character, int reach) {
    // A column counts as 5 in the tree's coordinates, so a reach of 4 puts the black point at x =
    // 20.
    TTinyTree tree(rig.bases.tree);
    tree.AddPoints(tree.AddSubRoot(fontRow, TreeNodeKind::SolidCell), character,
                   {{{static_cast<int16_t>(5 * reach), 45}, 1}});
}

// An Ell is 'h' in font 0 and 'k' in font 1, so the letter shows which font read it. In the fifth
// case the first readings are h0 h0 h0 e1 k1. Font 0 wins by three to two, the last Ell is read
// again as 'h', and the Ring, unknown to font 0, keeps its 'e' but takes the winner's class. The
// lone 'T' of the fourth case changes class in the same way.
TEST(TextStages, StayWithAFontUntilItFailsAndThenVoteWithinEachSlant) {
    const struct {
        const char* what;
        std::vector<Shape> shapes;
        const char* text;
    } cases[] = {
        {"too few to vote", {Ell, Ring, Ell}, "h0 e1 k1"},
        {"a close vote of four", {Ell, Ring, Ell, Ell}, "h0 e1 k1 k1"},
        {"a clear vote of four, and none in the other slant", {Ell, Ring, Ring, Ell}, "h0 e1 e1 k1"},
        {"a loser that the winner cannot read", {Tee, Ring, Ring, Ring, Ring}, "T1 e1 e1 e1 e1"},
        {"a close vote of five goes by first readings", {Ell, Ell, Ell, Ring, Ell}, "h0 h0 h0 e0 h0"},
        {"likewise", {Ell, Ring, Ell, Ell, Ell}, "k1 e1 k1 k1 k1"},
    };
    for (const auto& c : cases) {
        TStageRig rig;
        rig.Teach(0, Ell, 'h');
        rig.Teach(0, Tee, 'T');
        rig.Teach(1, Ell, 'k');
        rig.Teach(1, Ring, 'e');
        rig.DrawRow(40, c.shapes);
        rig.BuildLines();
        rig.Run(CheckFonts, CollectFreeItems);
        EXPECT_EQ(rig.Text(), c.text) << c.what;
    }
}

TEST(TextStages, LeaveAGlyphThatIsTooWideToTheSpector) {
    TStageRig rig;
    TCompactSample solid;
    solid.FillFlat(kFullInk);
    solid.head.character = 'm';
    // Also creates the root of font 0, under which the next statement adds its leaf.
    rig.Teach(0, Ell, 'h');
    rig.bases.compactPatterns.AddLeaf(rig.bases.compactPatterns.roots[0], TShortEngram(solid));
    rig.page.Rect(20, 40, 46, 20);
    // One column wider than the block before it, and already too wide to be read, though the solid
    // pattern would fit it too.
    rig.page.Rect(70, 40, 47, 20);
    rig.BuildLines();
    rig.Run(CheckFonts, CollectFreeItems);
    EXPECT_EQ(rig.Text(), "m0");
    EXPECT_EQ(rig.lines_.Stored(0)->recognisedWidth, 46);
}

TEST(TextStages, CorrectorJoinsAnAccentRejectsCandidatesAndSwallowsNeighbours) {
    TStageRig rig;
    rig.Teach(0, Ring, 'o');
    rig.Teach(0, Tee, 'T');
    rig.Teach(0, Ell, 'h');
    rig.Correct('o', '@');
    // The Ring's centre is (30, 50) and its height 20, so the rectangle covers x 20 to 40 and y 30
    // to 40, where the accent lies. The small 'o' is rejected above, which leaves 'O' to be asked.
    rig.Correct('O', U'Ó'_cp, {-50, -100, 50, -50});
    rig.Correct('T', '@');
    // Seen from the Ell's centre, (78, 50), this covers x 88 to 112, and so the Tee at 92.
    rig.Correct('h', 'm', {50, -50, 170, 50});
    rig.DrawRow(40, {Ring, Tee, Ell, Tee});
    rig.page.Rect(28, 32, 4, 5);
    rig.BuildLines();
    rig.Run(CheckFonts, CollectFreeItems);

    ASSERT_EQ(rig.Text(), "Ó0 m0"_cp);
    EXPECT_EQ(rig.textItems_.Get(0)->type, ItemType::Corrected);
    EXPECT_EQ(rig.textItems_.Get(0)->box, (TPixelBox{20, 32, 40, 60}));
    EXPECT_EQ(rig.lines_.Stored(0)->box.y1, 32);
    // The 'm' spans both glyphs and the gap between them, from 68 to 112.
    EXPECT_EQ(rig.lines_.Stored(0)->recognisedWidth, 20 + 44);
    EXPECT_EQ(rig.CountLiveObjects(), 1) << "the rejected glyph";
}

TEST(TextStages, ReadALoneGlyphOnlyAsACapitalOrADigit) {
    TStageRig rig;
    rig.Teach(1, Ring, 'o');
    rig.Teach(1, Ell, 'k');
    rig.DrawRow(40, {Ring});
    rig.DrawRow(100, {Ell});
    rig.BuildLines();
    rig.Run(CheckFonts, RecoverMarks);
    EXPECT_EQ(rig.Text(), "");
    rig.Run(CorrectLines);
    // The digit is the font class: this is a capital 'O' in font 1, and the 'k' is still unread.
    EXPECT_EQ(rig.Text(), "O1");
}

TEST(TextStages, FindMarksInTheGapsOfALine) {
    const struct {
        const char* what;
        int pitch;
        TPixelBox dot;
        const char* text;
    } cases[] = {
        {"between", 26, {41, 17, 44, 20}, "e0 .0 e0"},
        {"the gap is no more than a quarter of the height", 25, {41, 17, 44, 20}, "e0 e0"},
        {"a speck", 26, {41, 18, 44, 20}, "e0 e0"},
        {"not where a mark stands", 26, {41, 8, 44, 11}, "e0 e0"},
        {"one height before", 24, {0, 17, 3, 20}, ".0 e0 e0"},
        {"two and a half heights after", 24, {111, 17, 114, 20}, "e0 e0 .0"},
        {"further", 24, {112, 17, 115, 20}, "e0 e0"},
    };
    // The band of a line at the top of the page starts above the page.
    for (const int top : {0, 60}) {
        for (const auto& c : cases) {
            TStageRig rig;
            rig.Teach(0, Ring, 'e');
            TeachMark(rig, 17, 3, kPunctPeriod);
            rig.DrawRow(top, {Ring, Ring}, c.pitch);
            rig.page.Rect(c.dot.x1, top + c.dot.y1, c.dot.Width(), c.dot.Height());
            rig.BuildLines();
            rig.Run(CheckFonts, RecoverMarks);
            EXPECT_EQ(rig.Text(), c.text) << c.what << ", top " << top;
        }
    }
}

TEST(TextStages, CorrectorHasTheLastWordOnAMark) {
    const struct {
        char answer;
        const char* text;
        int liveObjects;
    } cases[] = {{':', "e0 e0 :0", 0}, {'@', "e0 e0 ,0", 1}, {'x', "e0 e0", 1}};
    for (const auto& c : cases) {
        TStageRig rig;
        rig.Teach(0, Ring, 'e');
        TeachMark(rig, 16, 4, kPunctPeriod | kPunctComma);
        rig.Correct('.', c.answer, {-100, -500, 100, -100});
        rig.DrawRow(40, {Ring, Ring});
        rig.page.Rect(68, 42, 4, 4);
        rig.page.Rect(68, 56, 4, 4);
        rig.BuildLines();
        rig.Run(CheckFonts, RecoverMarks);
        EXPECT_EQ(rig.Text(), c.text) << c.answer;
        EXPECT_EQ(rig.CountLiveObjects(), c.liveObjects) << c.answer;
    }
}

TEST(TextStages, KeepWhatTheSpectorReadsByItsScoreAndInTheNeighboursFont) {
    // The unread glyph is 20 columns wide, so each column covered scores 5.
    const struct {
        int32_t fontRow;
        int reach;
        const char* text;
    } cases[] = {
        {1, 3, "e1 e1"}, {1, 4, "e1 L4 e1"}, {1, 9, "e1 L4 e1"}, {1, 10, "e1 L1 e1"}, {0, 10, "e1 e1"},
    };
    for (const auto& c : cases) {
        TStageRig rig;
        rig.Teach(1, Ring, 'e');
        TeachStem(rig, c.fontRow, 'L', c.reach);
        rig.DrawRow(40, {Ring, Ell, Ring});
        rig.BuildLines();
        rig.Run(CheckFonts, RecoverMarks);
        EXPECT_EQ(rig.Text(), c.text) << c.reach;
        // The Ell stays live unless its reading was kept.
        EXPECT_EQ(rig.CountLiveObjects(), rig.textItems_.Count() == 3 ? 0 : 1) << c.reach;
    }
}

TEST(TextStages, SpectorReadsAShortUnreadLineUnlessTheBoxIsPoorInText) {
    const struct {
        const char* what;
        std::vector<Shape> read;
        int pitch;
        const char* text;
    } cases[] = {
        {"ten times as wide as high", {Ring, Ring}, 180, "e0 e0 L2 L2"},
        {"wider", {Ring, Ring}, 181, "e0 e0"},
        {"nothing else was read", {}, 24, ""},
    };
    for (const auto& c : cases) {
        TStageRig rig;
        rig.Teach(0, Ring, 'e');
        TeachStem(rig, 2, 'L', 16);
        rig.DrawRow(40, c.read);
        rig.DrawRow(140, {Ell, Ell}, c.pitch);
        rig.BuildLines();
        rig.Run(CheckFonts, RecoverInsideLines);
        EXPECT_EQ(rig.Text(), c.text) << c.what;
    }
}

}  // namespace
