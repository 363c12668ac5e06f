/*
 * Checks how a typed page becomes text: which lines form a block, where words part, and how pieces
 * in a gap turn into '~'. Some tests read a whole export back through Layout, others call a single
 * step, such as the grouping or the gap threshold. The piece index is measured against a plain
 * walk through the pieces. The export also fills the dictionary list, so Layout has to run before
 * words are taken from it.
 */
#include <gtest/gtest.h>

#include <random>

#include "export/dict_char_list.h"
#include "export/layout/adj_set.h"
#include "export/layout/rectangles.h"
#include "export/layout/word_gaps.h"
#include "export/page_export.h"
#include "tests/support/temp_folder.h"
#include "tests/support/typed_page.h"

namespace {

/// The exported text with '/' for the end of a line and '#' for the end of a block.
std::string Layout(TTypedPage& page) {
    const TTempFolder folder;
    EXPECT_TRUE(ExportPageWithParams(page, ExportTo(PG_EXPORT_TEXT_FILE, folder.Path("page.txt"))));
    const Bytes file = folder.Read("page.txt");
    std::string layout;
    // A line ends in \r\n and a block in \n\n, so each end takes two bytes, and the increment
    // inside the expression skips the second. "aa\r\n\r\n\n\n" becomes "aa//#".
    for (size_t i = 0; i < file.size(); ++i) {
        const bool isEnd = file[i] == '\r' || file[i] == '\n';
        layout += !isEnd ? file[i] : file[i++] == '\r' ? '/' : '#';
    }
    return layout;
}

TEST(ExportLayout, ReadsBlockByBlockAndBandByBand) {
    struct TLine {
        int32_t x, y;
        const char* text;
        int32_t height = 40;
    };
    const struct {
        const char* what;
        std::vector<TLine> lines;
        const char* layout;
    } cases[] = {
        {"no lines", {}, ""},
        {"blocks in the order of their first lines",
         {{0, 200, "cc"}, {0, 0, "aa"}, {0, 40, "bb"}},
         "cc//#aa/bb//#"},
        {"20 units part two columns", {{0, 0, "aa"}, {60, 0, "bb"}}, "aa//#   bb//#"},
        {"lines that touch only at a corner", {{0, 0, "aaaa"}, {80, 50, "bbbb"}}, "aaaa//#    bbbb//#"},
        {"parts of a line, from left to right",
         {{60, 3, "cd"}, {0, 0, "ab"}, {0, 43, "eeeee"}},
         "ab cd/eeeee//#"},
        {"an indent and a wide gap", {{40, 0, "a     b         c"}}, "  a     b   c//#"},
        {"the first line is not the topmost", {{0, 80, "cc"}, {0, 0, "aa"}, {0, 40, "bb"}}, "aa/bb/cc//#"},
        {"bands step over a small last line",
         {{0, 0, "aaaaaaaaaaaa"}, {0, 34, "b", 9}},
         "aaaaaaaaaaaa// b/#"},
        {"a font that measures nothing", {{0, 0, "ab", 0}}, "  a    b/#"},
        {"a line without characters", {{0, 0, ""}, {0, 100, "aa"}}, "aa//#"},
    };
    for (const auto& c : cases) {
        TTypedPage page;
        for (const TLine& line : c.lines)
            page.Type(line.x, line.y, line.text, page.AddFont("Arial", line.height));
        EXPECT_EQ(Layout(page), c.layout) << c.what;
    }
}

TEST(ExportLayout, JoinsAnyNumberOfLinesIntoABlock) {
    std::vector<TAdjItem> items;
    // Each rectangle begins where the one before it ends, so it touches only its neighbours. A
    // single group comes about only if the label passes along all 20,000.
    for (LONG y = 0; y < 20'000; ++y) items.push_back({.rect = {0, y * 40, 100, y * 40 + 40}});
    TAdjSet set(items);
    set.LabelGroups();
    EXPECT_EQ(set.GroupCount(), 1);
}

TEST(ExportLayout, ReportsProgressAndMeasuresEachFontOnce) {
    TTypedPage page;
    Layout(page);
    // The exchange empties the log, so that each export is checked alone. An empty page has no
    // steps between 10 and 95; three lines add 36, 63 and 89.
    EXPECT_EQ(std::exchange(page.progress, {}), (std::vector{0, 1, 10, 95, 100}));

    for (const int32_t y : {0, 100, 200}) page.Type(0, y, "a", page.AddFont("Arial"));
    Layout(page);
    EXPECT_EQ(std::exchange(page.progress, {}), (std::vector{0, 1, 10, 36, 63, 89, 95, 100}));
    EXPECT_EQ(page.fontsMeasured, 1);

    EXPECT_FALSE(ExportPageWithParams(page, ExportTo(PG_EXPORT_TEXT_FILE, "Q:\\nowhere\\page.txt")));
    EXPECT_EQ(page.progress, std::vector{0});
}

TEST(WordGaps, ThresholdLiesInTheWidestHoleBelowTheSpace) {
    // Between 12 and 19 no gap occurs, and the threshold of 15 lies in that hole. The holes from
    // 12 to 16 and from 16 to 20 are equally wide, and 17 lies in the higher one.
    const struct {
        const char* what;
        std::vector<int> gaps;
        int32_t threshold;
    } cases[] = {
        {"one character", {}, 1},
        {"no hole", {1, 2, 3, 30}, 20},
        {"a hole that is too low", {1, 5, 30}, 18},
        {"between letters and narrow spaces", {2, 4, 6, 8, 10, 12, 19}, 15},
        {"the higher of two equal holes", {3, 6, 9, 12, 16, 20}, 17},
        {"a hole with no gap of the line above it up to the space", {2, 3, 4, 10, 30}, 18},
    };
    for (const auto& c : cases) {
        TExportWin_ItemSet band;
        TExportWin_Item item = {};
        item.right = 10;
        item.spaceWidth = 20;
        band.Append(item);
        for (const int gap : c.gaps) {
            // The right edge is still that of the item before. Gaps of 1, 5 and 30 thus put the
            // items, each 10 wide, at 0, 11, 26 and 66.
            item.left = item.right + gap;
            item.right = item.left + 10;
            band.Append(item);
        }
        EXPECT_EQ(ComputeWordGap({}, band), c.threshold) << c.what;
    }
}

TEST(WordGaps, PiecesInAGapBecomeATableMark) {
    // The gap is three steps wide and reaches from 38 to 100.
    const RECT inside = {50, 5, 66, 35}, halfInside = {50, 20, 66, 50};
    const struct {
        const char* what;
        std::vector<RECT> pieces;
        const char* layout;
    } cases[] = {
        {"inside", {inside}, "ab~  cd//#"},
        {"half inside", {halfInside, halfInside, halfInside}, "ab~  cd//#"},
        {"two inside", {inside, inside}, "ab~ cd//#"},
        {"mostly outside", {{50, 30, 66, 70}}, "ab   cd//#"},
        {"a speck", {{50, 5, 54, 9}}, "ab   cd//#"},
        {"larger than the gap", {{36, 0, 102, 40}}, "ab   cd//#"},
    };
    for (const auto& c : cases) {
        TTypedPage page;
        page.Type(0, 0, "ab   cd");
        page.pieces = c.pieces;
        EXPECT_EQ(Layout(page), c.layout) << c.what;
    }

    TTypedPage crowd;
    for (int line = 0; line < 1000; ++line) crowd.Type(0, 0, "ab   cd");
    crowd.pieces.assign(100'000, inside);
    EXPECT_NE(Layout(crowd).find('~'), std::string::npos) << "however many pieces the page has";
}

/// The score as the pieces are taken one by one, in their order.
double ScoreWalkingEveryPiece(std::span<const RECT> pieces, const RECT& gap) {
    // Both edges count, so a gap from 0 to 39 is 40 high, and a common part smaller than 0.05 * 40
    // * 40 = 80 is passed over.
    const double height = gap.bottom - gap.top + 1;
    const auto minArea = static_cast<int64_t>(0.05 * height * height);
    double score = 0;
    for (const RECT& piece : pieces) {
        const std::optional<RECT> common = CommonRect(piece, gap);
        if (!common || ClosedArea(piece) > ClosedArea(gap) || ClosedArea(*common) < minArea) continue;
        // The share is a whole percentage, rounded down: 150 of 200 gives 75 and counts as a
        // whole, 149 gives 74 and counts as a half at best.
        const int64_t inside = ClosedArea(*common) * 100 / ClosedArea(piece);
        if (inside >= 75) {
            score += 1;
        } else if (inside >= 50 && score == 0) {
            // A half counts only while the score is 0, so halves do not add up. The order matters:
            // a half and then a whole give 1.5, a whole and then a half give 1.
            score = 0.5;
        }
    }
    return score;
}

TEST(WordGaps, TheIndexMissesNoPieceThatCounts) {
    std::mt19937 random(13);
    const auto rect = [&](int field, int largest) {
        const auto value = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
        const LONG left = value(-field, field), top = value(-field, field);
        return RECT{left, top, left + value(-2, largest), top + value(-2, largest)};
    };
    std::vector<RECT> pieces;
    for (int i = 0; i < 1000; ++i) pieces.push_back(rect(150, 30));
    const TPieceIndex index(pieces);
    int counted = 0;
    for (int i = 0; i < 10'000; ++i) {
        const RECT gap = rect(150, 60);
        const double score = ScoreWalkingEveryPiece(pieces, gap);
        ASSERT_EQ(TableCellScore(index, gap), score)
            << gap.left << ", " << gap.top << ", " << gap.right << ", " << gap.bottom;
        counted += score > 0;
    }
    // If nearly all scores were 0, the comparison would prove little, so more than 500 gaps must
    // have pieces that count.
    EXPECT_GT(counted, 500);
}

TEST(Dictionary, GivesTheExportedWordsWithTheirPlacesOnThePage) {
    TTypedPage page;
    page.Type(0, 0, "(a) b c, de-");
    page.Type(20, 40, "f");
    // The piece lies between "b", which ends at 98, and "c", which starts at 120, so the two are
    // joined as "b~c". The mark has no character on the page and gets the position -1.
    page.pieces = {{100, 5, 116, 35}};
    Layout(page);

    // The characters other than spaces have the positions 0 to 9, with "f" at 9. The new 'x' takes
    // 9, so ShiftPositions(9) must move "f" to 10. The word "def" is then at 6, 7 and 10, without
    // the hyphen at 8.
    ASSERT_TRUE(InsertTextChar(page.page, 9, 'x'));
    EXPECT_EQ(*page.page.lines.Get(1), (TLineHandle{9, 10, 0, 20, 40}));
    EXPECT_EQ(*page.page.text.Get(9), (TCharData{'x', 20, 38, 38}));
    TDictCharList& list = DictCharList();
    list.ShiftPositions(9);

    EXPECT_EQ(list.PeekWord().value().text, "a");
    for (const TDictWord& expected : {TDictWord{"a", {1}}, {"b~c", {3, -1, 4}}, {"def", {6, 7, 10}}}) {
        const TDictWord word = list.TakeWord().value();
        EXPECT_EQ(std::tie(word.text, word.positions), std::tie(expected.text, expected.positions));
    }
    EXPECT_FALSE(list.TakeWord());
}

}  // namespace
