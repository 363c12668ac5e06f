/*
 * Paints black blocks on a blank page, has the line engine group them into text lines, and checks
 * which blocks each line holds. The fixture is also the engine, so a test calls a step and then
 * looks straight into the lists that the step filled. Blocks have to be drawn before Build, which
 * first runs the component stream and then groups the objects found. Later tests change the items
 * by hand, or append bare records, to check class propagation, counting, the text-poor flag and
 * character positions.
 */
#include "recognition/engine/line_engine.h"

#include <gtest/gtest.h>

#include "imaging/components/compact_streams.h"
#include "recognition/engine/ocr_data_base.h"
#include "tests/support/tiny_base.h"

namespace {

using Lines = std::vector<std::vector<int32_t>>;

class LineEngine : public testing::Test, public TLineOcrEngine {
protected:
    LineEngine() {
        TeachTinyBase(bases);
        // The constructor body runs after every member is built, so these addresses already belong
        // to finished objects.
        bound_ = {page.Handle(), &stream, &bases};
    }

    /// Black blocks 20 wide. The tiny base relates these heights as it does 'n', 'h' and 'p'.
    void Small(int left, int baseline) { page.Rect(left, baseline - 25, 20, 25); }
    void Tall(int left, int baseline) { page.Rect(left, baseline - 38, 20, 38); }
    // Reaches from 25 above the baseline to 12 below it: Deep(70, 100) covers rows 75 to 112.
    void Deep(int left, int baseline) { page.Rect(left, baseline - 25, 20, 37); }

    /// The left edges of every line's items.
    Lines Build() {
        stream.Run();
        BuildLines();
        Lines built;
        for (const TLineHeader& line : lines_) {
            built.emplace_back();
            for (const TLineItem* item : LineItemsOf(line)) built.back().push_back(item->object->left);
        }
        return built;
    }

    // Answers no for each object, so nothing here is recognised through a font.
    bool RecogniseObjectWithFont(const TCompactObject&, TClassCandidates&, int32_t) override { return false; }

    // Must stay above the stream, which takes the page's handle when it is built; members are
    // initialised in the order of declaration.
    TPagePainter page{800, 400};
    TPageCompactStream stream{page.Handle(), nullptr};
    TOCRDataBase bases;
};

TEST_F(LineEngine, TellsGlyphsFromDotsRulesAndFrames) {
    // The cases sit on both sides of each limit. At 2 by 16, 30 pixels pass and 29 fail; 15 rows
    // are too few even when filled; 60 rows pass at 2 wide and 61 fail. The box area divided by
    // the sparseness is the least ink: 900 / 10 = 90 passes and 89 fails, while 900 / 6 = 150
    // makes 149 fail.
    const struct {
        int32_t width, height, pixels, sparseness;
        bool plausible;
    } cases[] = {{2, 16, 30, 6, true},    {2, 16, 29, 6, false},  {4, 15, 60, 6, false},
                 {2, 60, 120, 6, true},   {2, 61, 122, 6, false}, {30, 30, 90, 10, true},
                 {30, 30, 89, 10, false}, {30, 30, 149, 6, false}};
    for (const auto& c : cases) {
        const TCompactObject object = {
            {ObjectState::Live, 0, 0, c.width, c.height, {}, {}}, c.pixels, {}, {}};
        EXPECT_EQ(IsPlausibleGlyph(object, c.sparseness), c.plausible) << "case " << &c - cases;
    }
}

TEST_F(LineEngine, JoinsGlyphsThatStandOnOneBaselineAndNearEnough) {
    Small(10, 100), Tall(40, 100), Deep(70, 100);
    // Six rows are too few for a glyph, so this dot on the baseline appears in no line.
    page.Rect(100, 94, 6, 6);
    // Near enough to the block that ends at 90, but six rows lower, so it starts its own line.
    Small(110, 106);
    // The gap from 40 to 190 is 150 and is bridged; the one from 210 to 361 is 151 and is not.
    Small(20, 200), Small(190, 200), Small(361, 200);
    EXPECT_EQ(Build(), (Lines{{10, 40, 70}, {20, 190}, {110}, {361}}));
    EXPECT_EQ(lines_.Get(0)->box, (TPixelBox{10, 62, 90, 112}));
    EXPECT_EQ(lines_.Get(0)->itemWidth, 60);
}

TEST_F(LineEngine, ASeparatorOrATallObjectClosesTheLinesThatItCrosses) {
    // The last digit of a left edge gives the row: 12 and 102 both stand on baseline 250.
    for (const int baseline : {50, 150, 250, 350})
        Small(10 + baseline / 100, baseline), Small(100 + baseline / 100, baseline);
    stream.Objects().Append({{ObjectState::Separator, 60, 0, 61, 30, {}, {}}, 0, {}, {}});
    // At 76 rows this block closes the line on baseline 150. The next one has 75, three times the
    // height of a small glyph, and lets 12 and 102 stay together. Both also start lines of their
    // own.
    page.Rect(50, 80, 10, 76);
    page.Rect(55, 180, 10, 75);
    EXPECT_EQ(Build(), (Lines{{10}, {11}, {12, 102}, {13, 103}, {50}, {55}, {100}, {101}}));
    EXPECT_EQ(lines_.Get(0)->closeX, 60);
    EXPECT_EQ(lines_.Get(1)->closeX, 50);
}

TEST_F(LineEngine, WhatTheCorrectorRejectsStartsNoLineButMayJoinOne) {
    const TGlyphFrame percent = {.height = 100, .scale = 100};
    const TestPoint blackCentre[] = {{{0, 0}, 1}};
    // The first node has no points to test, so the decision falls to its child, which rejects a
    // glyph whose centre is black.
    const int32_t entry = bases.corrector.AddPointNode(kNoIndex, ' ', percent, {});
    bases.corrector.AddPointNode(entry, kRejectCharacter, percent, blackCentre);
    bases.corrector.SetEntry(0, '?', entry);

    // The solid block at 10 is rejected and nothing to its left can take it in. The hollow frame
    // starts a line, which the equally solid block at 70 then joins.
    Small(10, 100), page.Frame(40, 75, 20, 25, 4), Small(70, 100);
    EXPECT_EQ(Build(), (Lines{{40, 70}}));
}

TEST_F(LineEngine, ACertainGlyphSettlesTheCaseOfItsNeighbours) {
    Tall(10, 100), Small(40, 100), Small(70, 100), Small(100, 100), Tall(130, 100), Small(160, 100);
    ASSERT_EQ(Build().size(), 1u);
    const std::string read = "soo nc";
    for (size_t i = 0; TLineItem & item : lineItems_)
        SetClassCandidates(item.candidates, read[i++], CaseMode::WithVariants, false, 0);
    // Read without variants, 'h' keeps a single class and becomes the fixed point. The first block
    // is as high as it, so 's' settles as 'S', while the lower ones stay small.
    SetClassCandidates(lineItems_.Get(4)->candidates, 'h', CaseMode::AsRead, false, 0);

    PropagateClasses();
    std::string settled;
    for (const TLineItem& item : lineItems_) {
        // An undecided item shows as '?', and one without candidates as a blank.
        settled += CountCandidates(item.candidates) > 1 ? '?' : FirstCandidate(item.candidates);
    }
    EXPECT_EQ(settled, "Soo hc");
}

TEST_F(LineEngine, CountsItemsAndLeavesTheirSelectionRewound) {
    Small(10, 100), Small(40, 100), Small(70, 100), Small(20, 200);
    Build();
    const TLineHeader& line = *lines_.Get(0);
    lineItems_.Get(0)->object->state = ObjectState::Used;
    lineItems_.Get(1)->candidates.Put(0, 'n');

    EXPECT_EQ(CountLineObjects(line), 2);
    EXPECT_TRUE(HasMoreLineObjects(line, 1));
    EXPECT_FALSE(HasMoreLineObjects(line, 2));
    // Select::Current keeps the selection left by the calls above, so the first line's 'n' is
    // counted although the second line is passed.
    EXPECT_EQ(CountLineCandidates(*lines_.Get(1), Select::Current), 1);
    EXPECT_EQ(lineItems_.Next(), lineItems_.Get(0));
    EXPECT_FALSE(HasMoreLineCandidates(*lines_.Get(1), 0));

    textItems_.Append({.line = 0});
    EXPECT_EQ(CountTextItems(line), 0) << "not indexed";
    textItems_.Reindex();
    EXPECT_EQ(CountTextItems(line), 1);
}

TEST_F(LineEngine, ABoxIsTextPoorBelowAFifthRecognised) {
    EXPECT_FALSE(UpdateTextPoorFlag());
    // Both lines count together: 19 of 60 + 40 is below a fifth, 20 is not.
    lines_.Append({.itemWidth = 60});
    TLineHeader& line = *lines_.Append({.itemWidth = 40, .recognisedWidth = 19});
    EXPECT_TRUE(UpdateTextPoorFlag());
    line.recognisedWidth = 20;
    // The flag is stored, so it keeps its old value until the next update.
    EXPECT_TRUE(IsTextPoor());
    EXPECT_FALSE(UpdateTextPoorFlag());
}

TEST_F(LineEngine, SpreadsAWordOverItsPlaceOnThePage) {
    // Two letters give three positions: both ends and the boundary between them, halfway because
    // the letters are equal.
    const std::vector<int32_t> positions = CharPositions("nn", {0, 60, 24}, 100, 140);
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[0], 100);
    EXPECT_NEAR(positions[1], 120, 1);
    EXPECT_NEAR(positions[2], 140, 1);
    EXPECT_TRUE(CharPositions("", {0, 60, 24}, 100, 140).empty());
}

}  // namespace
