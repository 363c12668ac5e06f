/*
 * Tests the stages that settle fonts, letter case and output lines on a TStageRig, which holds the
 * lists they work on. Most tests draw no image: TTypedLine puts text items straight into a line,
 * Relate supplies line context where a stage needs it, and Run starts the stages. Results are
 * compared mostly as short strings, from rig.Text for items and from Output for finished lines.
 * Font class 4 in these strings means no font.
 */
#include <gtest/gtest.h>

#include "recognition/glyphs/glyph_metrics.h"
#include "tests/recognition/engine/stage_rig.h"

namespace {

using enum OcrStage;

/// Text items put straight into a line, each 2 pixels after the one before.
class TTypedLine {
public:
    explicit TTypedLine(TStageRig& rig, int32_t top = 40) : rig_(rig), top_(top) {
        // The number is taken before the append, so it equals the line's own index. Equal widths
        // make the whole line count as recognised.
        line = rig.lines_.Append({.number = rig.lines_.StoredCount(),
                                  .box = {0, top, 400, top + 60},
                                  .itemWidth = 100,
                                  .recognisedWidth = 100});
    }

    /// The rows count from the line's top.
    TTextItem& Add(char character, int32_t fontClass, int32_t y1, int32_t y2, int32_t width = 10) {
        TTextItem item = {.line = line->number,
                          .fontClass = fontClass,
                          .box = {x, top_ + y1, x + width, top_ + y2},
                          .type = TypeOfMark(character).value_or(ItemType::Matched)};
        SetClassCandidates(item.candidates, character, CaseMode::AsRead, false, fontClass);
        x += width + 2;
        return *rig_.textItems_.Append(item);
    }

    /// In the box that the character has in a font 60 high and 24 wide; a blank is a gap of 16.
    void Type(std::string_view text, int32_t fontClass) {
        for (const char character : text) {
            if (character == ' ') {
                // Add has already left 2 pixels, so 14 more make the 16.
                x += 14;
                continue;
            }
            const TGlyphMetric metrics = GlyphMetricOf(fontClass, character);
            Add(character, fontClass, metrics.top, metrics.bottom, metrics.right - metrics.left);
        }
    }

    TLineHeader* line;
    int32_t x = 10;

private:
    TStageRig& rig_;
    int32_t top_;
};

// Gives the relation a graph with a single path from root through top and bottom to accept, so it
// describes one pair of shifts alone. The accept node has no parent and is reached by the branch
// from the bottom node.
void Relate(TStageRig& rig, Relation relation, int32_t topShift, int32_t bottomShift) {
    TLineKontekstDataBase& base = rig.bases.lineContext;
    TRelationRecord& record = base.relations[relation];
    record.root = base.graph.AddNode(kNoIndex, MakeNode(kContextRoot));
    record.accept = base.graph.AddNode(kNoIndex, MakeNode(kContextAccept));
    const int32_t top = base.graph.AddNode(record.root, MakeNode(kContextTop, topShift));
    base.graph.AddBranch(base.graph.AddNode(top, MakeNode(kContextBottom, bottomShift)), record.accept);
}

/// The output lines, each as its characters and its font class: "word/0|next/4".
std::string Output(const TStageRig& rig) {
    std::string text;
    for (const TUserLine& line : rig.userLines_) {
        if (!text.empty()) text += '|';
        for (int32_t i = line.first; i <= line.last; ++i) text += rig.charItems_.Get(i)->shown;
        text += '/' + std::to_string(line.font.fontClass);
    }
    return text;
}

TEST(FontStages, VoteWithinEachGroupOfCloseGlyphs) {
    // Pairs of a character and a font class; '_' widens the gap to the limit of 6, and a blank beyond it.
    const struct {
        const char* what;
        std::string_view items;
        const char* text;
        // Measured against an itemWidth of 100: at 80 the vote goes ahead, at 79 the items lose
        // their fonts.
        int32_t recognisedPercent = 80;
    } cases[] = {
        {"too little was recognised", "n0n0n0", "n4 n4 n4", 79},
        {"two do not vote", "n0o1", "n0 o1"},
        {"a neutral letter is relabelled, another loses its font", "n2o0n2k0n2", "n2 o2 n2 k4 n2"},
        {"a gap at the limit", "n2n2_o0", "n2 n2 o2"},
        {"a gap beyond it", "n2n2 o0", "n2 n2 o0"},
        {"an even split goes to the line's class", "o0o0o1o1 n1", "o1 o1 o1 o1 n1"},
        {"a tie in a larger group goes to the lower class", "o2o1n4 n2", "o1 o1 n4 n2"},
    };
    // In the even split the line has three items of class 1 against two of class 0, so 1 wins. In
    // the last case class 1 wins the tie although the line as a whole has more of class 2.
    for (const auto& c : cases) {
        TStageRig rig;
        TTypedLine typed(rig);
        typed.line->recognisedWidth = c.recognisedPercent;
        for (size_t i = 0; i < c.items.size(); ++i) {
            // Steps over a gap mark if there is one: 2 + 4 = 6 pixels for '_', 2 + 5 = 7 for a
            // blank. Each turn then takes a character and its digit.
            if (c.items[i] == '_' || c.items[i] == ' ') typed.x += c.items[i++] == '_' ? 4 : 5;
            const char character = c.items[i++];
            typed.Add(character, c.items[i] - '0', 0, 20);
        }
        rig.Run(VoteFonts);
        EXPECT_EQ(rig.Text(), c.text) << c.what;
    }
}

TEST(FontStages, ReadAnOutvotedGlyphAgainAndNarrowItByItsNeighbour) {
    TStageRig rig;
    rig.Teach(0, Shape::Tee, 'T');
    rig.Teach(2, Shape::Ring, 'b');
    rig.Teach(0, Shape::Ring, 'o');
    Relate(rig, kRelationXX, 0, 0);
    rig.DrawRow(40, {Shape::Tee, Shape::Ring, Shape::Tee});
    rig.BuildLines();
    rig.Run(CheckFonts, CollectFreeItems);
    // Makes the middle item a b of class 2 between two T of class 0. Class 0 wins the vote, the
    // same ring reads as o there, and standing level with the T makes it a capital.
    rig.textItems_.Stored(1)->fontClass = 2;
    SetClassCandidates(rig.textItems_.Stored(1)->candidates, 'b', CaseMode::AsRead, false, 2);
    rig.Run(VoteFonts);
    EXPECT_EQ(rig.Text(), "T0 O0 T0");
}

TEST(FontStages, SpreadACertainShapeClassAlongTheLine) {
    TStageRig rig;
    Relate(rig, kRelationXX, 0, 0);
    Relate(rig, kRelationAB, -50, 0);
    TTypedLine typed(rig);
    typed.Add('n', 0, 10, 30);
    // The items with top 0 start 10 above the n, and only the AB relation has a shift of the top,
    // so c and o become capitals. The o gets its case without having a font.
    for (const auto& [character, fontClass, top] : {std::tuple{'s', 0, 10}, {'c', 0, 0}, {'o', kNoFont, 0}}) {
        TTextItem& item = typed.Add(character, fontClass, top, 30);
        SetClassCandidates(item.candidates, character, CaseMode::WithVariants, false, 0);
    }
    rig.Run(PropagateTextClasses);
    EXPECT_EQ(rig.Text(), "n0 s0 C0 O4");
}

TEST(FontStages, StartAnOutputLineWhereTheBaselineOrTheFontChanges) {
    const struct {
        const char* what;
        std::vector<int32_t> shifts, fontClasses;
        const char* output;
    } cases[] = {
        {"all in a row", {0, 0, 0}, {0, 0, 0}, "nnn/0"},
        {"a step", {0, 8, 8}, {0, 0, 0}, "n/0|nn/0"},
        {"an outlier", {0, 8, 0}, {0, 0, 0}, "n/0|n/4|n/0"},
        {"another font", {0, 0, 0}, {0, 0, 2}, "nn/0|n/2"},
    };
    // A shift of 8 starts a new line if the next item keeps it. If the next one returns, the odd
    // item stands alone and loses its font.
    for (const auto& c : cases) {
        TStageRig rig;
        Relate(rig, kRelationXX, 0, 0);
        TTypedLine typed(rig);
        for (size_t i = 0; i < c.shifts.size(); ++i)
            typed.Add('n', c.fontClasses[i], c.shifts[i], c.shifts[i] + 20);
        rig.Run(MarkGroupStarts, BuildUserLines);
        EXPECT_EQ(Output(rig), c.output) << c.what;
    }
}

TEST(FontStages, PutLinesOutInReadingOrderWithoutUnresolvedGlyphs) {
    TStageRig rig;
    // The lower line goes in first, so the output order has to come from the tops. The temporaries
    // may end at once, as line and items live in the rig.
    TTypedLine(rig, 120).Type("two.", 0);
    TTypedLine(rig, 40).Type("o#ne", 1);
    rig.Run(BuildUserLines);
    EXPECT_EQ(Output(rig), "one/1|two./0");
}

TEST(FontStages, FitTheCaseToTheLineAndRejectWhatDoesNotFit) {
    const struct {
        const char* what;
        char character;
        int32_t top, bottom, width;
        const char* output;
    } cases[] = {
        {"a small letter in a capital's box", 's', 11, 49, 25, "hhhhhhhhS/0"},
        {"a capital in a small letter's box", 'S', 23, 49, 18, "hhhhhhhhs/0"},
        {"a wide zero", '0', 11, 49, 39, "hhhhhhhhO/0"},
        {"18 % too large", 'k', 12, 58, 28, "hhhhhhhhk/0"},
        {"21 % too large", 'k', 12, 59, 28, "hhhhhhhh@/0"},
        {"a vague letter may be larger", 't', 6, 49, 16, "hhhhhhhht/0"},
        {"far off the baseline", 'k', -2, 36, 28, "hhhhhhhhk/4"},
    };
    for (const auto& c : cases) {
        TStageRig rig;
        TTypedLine typed(rig);
        // Eight h set the size and baseline by which the last item is judged. A k 46 pixels high
        // passes, and at 47 it becomes the reject sign @. With its bottom at 36 instead of 49, it
        // costs the whole line its font.
        typed.Type("hhhhhhhh", 0);
        typed.Add(c.character, 0, c.top, c.bottom, c.width);
        rig.Run(BuildUserLines, SplitWords);
        EXPECT_EQ(Output(rig), c.output) << c.what;
    }
}

TEST(FontStages, ChooseDigitsOrLettersWordByWord) {
    const struct {
        const char* typed;
        int32_t fontClass;
        const char* output;
    } cases[] = {
        {"lO5 a10b", 0, "105alOb/0"}, {"lO5a10b", 0, "lO5alOb/0"}, {"lO5 a10b", 1, "lO5a10b/1"},
        {"ab(l2)", 0, "ab(12)/0"},    {"l,5O", 0, "1,50/0"},
    };
    // In class 0, "lO5" has a sure digit and no sure letter, so it becomes 105, while the letters
    // of "a10b" turn its digits into l and O. A bracket divides words; the comma in "l,5O" does
    // not. The class 1 line stays as read.
    for (const auto& c : cases) {
        TStageRig rig;
        TTypedLine(rig).Type(c.typed, c.fontClass);
        rig.Run(BuildUserLines, SplitWords);
        EXPECT_EQ(Output(rig), c.output) << c.typed;
    }
}

TEST(FontStages, ShareAFontRecordBetweenLinesOfLikeSize) {
    TStageRig rig;
    TTypedLine(rig, 0).Type("hh", 0);
    TTypedLine(rig, 70).Add('h', 0, 11, 53, 31);
    TTypedLine(rig, 140).Type("hh", 2);
    rig.Run(BuildUserLines, AssignLineFonts);

    ASSERT_EQ(rig.fonts.Count(), 2);
    const TUserLine& larger = *rig.userLines_.Get(1);
    // The h is 53 - 11 = 42 high, which calls for a font of 66, yet it shares the first record.
    // Its cell would run from 70 to 136, and a 60-high cell with that bottom starts at 76.
    EXPECT_EQ(larger.fontIndex, 0);
    EXPECT_EQ(larger.font.height, 60);
    EXPECT_EQ(larger.cellTop, 70 + 6) << "its own font is 66 high, and the cells keep their bottom";
    EXPECT_EQ(rig.userLines_.Get(2)->fontIndex, 1);
}

TEST(FontStages, SetTouchingCharactersAsOnePieceOfText) {
    TStageRig rig;
    TTypedLine typed(rig);
    typed.Type("hhh h", 0);
    rig.Run(BuildUserLines, AssignLineFonts);

    // Gaps of 2 make the first three h one piece, set by three origins and the end after them. The
    // 9 is one left of the first box at 10, the same offset as for the last h, which the blank
    // sets apart.
    const std::vector<int32_t> set = rig.CharPositions("hhh", {0, 60, 24}, 9, 101 + 3);
    ASSERT_EQ(set.size(), 4u);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(rig.charItems_.Get(i)->placement.originX, set[i]);
    EXPECT_EQ(rig.charItems_.Get(3)->placement.originX, rig.charItems_.Get(3)->box.x1 - 1);
}

TEST(FontStages, SurviveGlyphsAndLinesWithoutSize) {
    TStageRig rig;
    TTypedLine flat(rig, 0);
    for (const char character : {'n', 'n', '.'}) flat.Add(character, 0, 5, 5, 0);
    TTypedLine narrow(rig, 100);
    // Leaves nothing to measure recognisedWidth against, as the flat boxes above leave no height
    // or width to scale by. Such lines must still come out, without a font.
    narrow.line->itemWidth = 0;
    narrow.Type("n", 0);
    rig.Run(VoteFonts, AssignLineFonts);
    EXPECT_EQ(Output(rig), "nn./4|n/4");
}

}  // namespace
