/*
 * Runs the character corrector on a tiny page with a stem, a dot and a speck, over a decision
 * graph that each test builds itself. Nodes hold point or rectangle tests given for a trained
 * frame, which are mapped onto the stem's frame before the page is read. Correct returns the
 * chosen character and may also change the character, the frame and the objects' states. The
 * fixture resets the first two before each call, but object states last for the whole test.
 */
#include <gtest/gtest.h>

#include "foundation/code_page.h"
#include "imaging/components/component_builder.h"
#include "recognition/nets/corrector_net.h"
#include "tests/support/page_painter.h"

namespace {

/// A stem with a dot, and a speck beside the dot. The tests are given for a stem twice the size, elsewhere.
class Corrector : public testing::Test {
protected:
    static constexpr TGlyphFrame kStem = TGlyphFrame::FromEdges(1, 3, 3, 7);
    static constexpr TGlyphFrame kTrained = TGlyphFrame::FromEdges(98, 102, 96, 104);
    // The stem is half the trained size, with its centre at (2, 5) instead of (100, 100). So (100,
    // 92) maps to (2, 1) on the dot, and (100, 94) to (2, 2) in the gap below, where kWrong
    // expects ink in vain.
    static constexpr TestPoint kOnDot{{100, 92}, 1}, kOnGap{{100, 94}, 0}, kWrong{{100, 94}, 1};
    /// Reaches above the page.
    static constexpr TestRect kRoundDot{{98, 80, 102, 94}, 0};

    Corrector() {
        const Art art = {".....", ".##.#", ".....", ".##..", ".##..", ".##..", ".##.."};
        page_ = PageFromArt(art);
        objects_.AllocColumnMap(8);
        for (int32_t y = 0; y < 7; ++y) {
            for (int32_t x = 0; x < 5; ++x) {
                if (art[y][x] == '#') objects_.AddPixel(x, y);
            }
        }
        objects_.FinishRuns();
        base_.SetEntry(1, 'l', entry_);
    }

    int32_t AddPoints(int32_t parent, char character, int32_t right, int32_t wrong) {
        std::vector<TestPoint> points(wrong, kWrong);
        for (int32_t i = 0; i < right; ++i) points.push_back(i % 2 ? kOnGap : kOnDot);
        return base_.AddPointNode(parent, character, kTrained, points);
    }

    int32_t AddRect(int32_t parent, char character) {
        return base_.AddRectNode(parent, character, kTrained, {&kRoundDot, 1});
    }

    char Correct(int32_t variant = 1) {
        character_ = 'l';
        frame_ = kStem;
        return TCharCorector1(base_, page_.Handle()).Correct(variant, character_, frame_, objects_);
    }

    ObjectState StateOf(int32_t object) { return objects_.Objects().Stored(object)->state; }

    TRKDib page_;
    CompactObjManager objects_;
    TCharCorectorDataBase base_;
    // This initialiser uses base_, so it has to stay declared after it.
    int32_t entry_ = base_.graph.AddNode(kNoIndex, {});
    char character_ = 0;
    TGlyphFrame frame_;
};

}  // namespace

TEST_F(Corrector, TenPolishLettersShareTheSlotsOfSigns) {
    const std::string_view letters = "łŃśńćĆÓŚóŁ"_cp;
    const int32_t slots[] = {0, 1, 3, 5, 10, 26, 27, 62, 64, 94};
    for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(CorrectorSlot(letters[i]), slots[i]);
    for (const char none : std::string_view("ąż\x7F\x1F"_cp)) EXPECT_EQ(CorrectorSlot(none), std::nullopt);
}

TEST_F(Corrector, TheDeepestCharacterOnTheBestFittingPathDecides) {
    EXPECT_EQ(Correct(), 'l');
    // One wrong point of nine is 11 % and too many, while one of ten, for 'c' below, is still
    // accepted. A node without points is never entered, and a star that fits perfectly changes
    // nothing.
    AddPoints(entry_, 'a', 8, 1);
    AddPoints(entry_, 'b', 0, 0);
    AddPoints(entry_, '*', 2, 0);
    EXPECT_EQ(Correct(), 'l') << "11 % wrong, no points, and a star";
    AddPoints(entry_, 'c', 9, 1);
    EXPECT_EQ(Correct(), 'c');

    const int32_t best = AddPoints(entry_, 'd', 2, 0);
    AddRect(entry_, 'e');
    // A blank gives no character of its own, so 'd' above it still decides until '@' is added
    // below.
    const int32_t blank = AddPoints(best, ' ', 2, 0);
    EXPECT_EQ(Correct(), 'd');
    AddRect(blank, '@');
    EXPECT_EQ(Correct(), '@');
    EXPECT_EQ(character_, 'l');
    EXPECT_EQ(frame_, kStem);
    for (const int32_t variant : {-1, 0, 4}) EXPECT_EQ(Correct(variant), 'l');
}

TEST_F(Corrector, ARectangleTakesTheDotIntoItsLetterOnce) {
    AddRect(AddPoints(entry_, ' ', 2, 0), 'i');
    TGlyphFrame grown = kStem;
    // The mapped rectangle covers columns 1 to 3 and rows -5 to 2. It holds the dot, whose top is
    // row 1, but not the speck in column 4.
    grown.top = 1;
    // The second call finds the dot already used, so the letter is the same but the frame no
    // longer grows.
    for (const TGlyphFrame& expected : {grown, kStem}) {
        EXPECT_EQ(Correct(), 'i');
        EXPECT_EQ(character_, ' ');
        EXPECT_EQ(frame_, expected);
    }
    EXPECT_EQ(StateOf(0), ObjectState::Used);
    EXPECT_EQ(StateOf(1), ObjectState::Live);
}

TEST_F(Corrector, TestsThatLieOutsideTheirListsAreNotRead) {
    AddPoints(entry_, 'a', 2, 0);
    AddRect(entry_, 'i');
    // Ranges that run past their lists count as having no tests: 'a' is not entered, while the
    // rectangle node still gives 'i' but takes no dot. Entry 99 names a node that the graph does
    // not have.
    for (TTestPointHandle& handle : base_.handles) handle.last = INT32_MAX;
    base_.SetEntry(0, 'l', 99);
    EXPECT_EQ(Correct(0), 'l');
    EXPECT_EQ(Correct(), 'i');
    EXPECT_EQ(character_, 'l');
    EXPECT_EQ(frame_, kStem);
}
