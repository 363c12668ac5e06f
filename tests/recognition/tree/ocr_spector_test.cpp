/*
 * Tests the buffer of recognised items and the spector that fills it from a picture. The buffer
 * settles overlaps between items as they are inserted. The spector walks a tree that each test
 * teaches a few shapes, tries the rows of the allowed fonts and returns how much of the picture's
 * width was read, in percent. The last test sets up pictures from object lists instead.
 */
#include "recognition/tree/ocr_spector.h"

#include <gtest/gtest.h>

#include "imaging/components/compact_objects.h"
#include "tests/support/tiny_tree.h"

namespace {

using enum TreeNodeKind;

std::string TextOf(const TRecognizeBufor& buffer) {
    std::string text;
    for (const RecognizeItem& item : buffer) text += item.reading.character;
    return text;
}

TEST(RecognizeBuffer, KeepsTheWiderOfTwoThatOverlapByMoreThanHalf) {
    // Items are named in the order of insertion. The overlap is measured against the narrower one:
    // 15 to 20 is 5 of 10 and both stay, 14 to 20 is 6 of 10 and the narrower goes. In the last
    // case 'c' covers 'a' completely, but it loses to 'b' itself, so 'a' stays.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> spans;
        const char* kept;
    } cases[] = {
        {"sorted by centre", {{30, 40}, {10, 20}, {20, 30}}, "bca"},
        {"exactly half", {{10, 20}, {15, 35}}, "ab"},
        {"more than half", {{10, 20}, {14, 35}}, "b"},
        {"narrower newcomer", {{14, 35}, {10, 20}}, "a"},
        {"equals, the right one last", {{10, 20}, {14, 24}}, "b"},
        {"equals, the right one first", {{14, 24}, {10, 20}}, "a"},
        {"the same span", {{10, 20}, {10, 20}}, "b"},
        {"both neighbours go", {{20, 30}, {10, 20}, {40, 50}, {11, 29}}, "dc"},
        {"a loser removes nobody", {{10, 14}, {13, 40}, {10, 22}}, "ab"},
    };
    for (const auto& c : cases) {
        TRecognizeBufor buffer(2);
        char name = 'a';
        for (const auto& [left, right] : c.spans)
            buffer.Insert({TGlyphFrame::FromEdges(left, right, 0, 10), {name++}});
        EXPECT_EQ(TextOf(buffer), c.kept) << c.what;
    }
}

/// An L, 20 wide, whose foot touches a C with a heavy back, 20 wide; both are 20 high.
class Spector : public testing::Test {
protected:
    Spector() {
        spector.SetTree(&tree);
        // The L covers columns 5 to 24 and the C columns 25 to 44; the second rectangle is the
        // foot of both, which joins them.
        spector.InitFromPicture(
            0, 0, PictureOf(50, 30, {{5, 5, 9, 25}, {9, 22, 45, 25}, {25, 5, 29, 25}, {29, 5, 45, 8}}));
    }

    /// Takes any stem for this character, which reaches so many columns along the foot.
    void AddStem(int32_t row, char character, int reach) {
        tiny.AddPoints(tiny.AddSubRoot(row, SolidCell), character,
                       {{{static_cast<int16_t>(5 * reach), 45}, 1}});
    }

    // Both the helper and the spector refer to the tree, so it is declared first and destroyed
    // last.
    TOCRTree tree;
    TTinyTree tiny{tree};
    TOCRSpector spector;
};

TEST_F(Spector, CutsTouchingLettersApartAndClosesTheColumnsItHasRead) {
    tiny.AddPoints(tiny.AddSubRoot(2, TwoRunCell), 'C', {{{-55, 0}, 1}, {{40, 45}, 1}});
    AddStem(2, 'L', 16);
    EXPECT_EQ(spector.RecogniseBestFont({true, true, true, true}), 87);
    EXPECT_EQ(spector.CurrentRow(), 2);
    EXPECT_EQ(TextOf(spector.Buffer()), "LC");
    EXPECT_FALSE(spector.IsColumnFree(44));
    // The L is taught to reach only 16 columns, so its last column, 24, has not been read and
    // stays free.
    EXPECT_TRUE(spector.IsColumnFree(24));
}

TEST_F(Spector, KeepsTheBestFontRow) {
    AddStem(0, 'a', 6);
    AddStem(1, 'b', 10);
    AddStem(2, 'c', 8);
    AddStem(3, 'd', 16);
    // Two stems of 10 columns out of 40 make 50 %. Row 0 reaches 30 % and row 2 reaches 40 %; row
    // 3 would reach 80 %, but its font is not allowed.
    EXPECT_EQ(spector.RecogniseBestFont({true, true, true, false}), 50);
    EXPECT_EQ(spector.CurrentRow(), 1);
    EXPECT_EQ(TextOf(spector.Buffer()), "bb");
}

TEST_F(Spector, TakesAGoodRowAtOnce) {
    AddStem(0, 'a', 14);
    AddStem(1, 'b', 15);
    AddStem(2, 'c', 17);
    // Row 0 comes to 70 %, which is not enough to stop. Row 1 has 75 % and ends the search,
    // although row 2 would reach 85 %.
    EXPECT_EQ(spector.RecogniseBestFont({true, true, true, true}), 75);
    EXPECT_EQ(TextOf(spector.Buffer()), "bb");
}

TEST_F(Spector, PaintsLiveObjectsOnceItIsReleased) {
    TSegment runs[] = {{102, 203, 2, nullptr, nullptr}, {105, 203, 90, nullptr, nullptr}};
    TCompactObjects objects;
    TCompactStack list(10);
    list.Append(objects.Append({{ObjectState::Live, 102, 203, 104, 204, &runs[0], &runs[0]}, 2, {}, {}}));
    list.Append(objects.Append({{ObjectState::Used, 105, 203, 195, 204, &runs[1], &runs[1]}, 90, {}, {}}));
    list.Append(nullptr);
    const auto row = [&] {
        std::string pixels;
        for (int32_t x = 0; x < spector.Picture().Width(); ++x) pixels += spector.PixelAt(x, 3) ? '#' : '.';
        return pixels;
    };

    // The spector still holds the picture from the constructor, so this call changes nothing until
    // Release.
    spector.InitFromList(100, 200, 107, 210, list);
    EXPECT_EQ(spector.Picture().Width(), 50);
    spector.Release();
    spector.InitFromList(100, 200, 107, 210, list);
    // Column 102 lies 2 into the picture. The used object and the null entry are passed over.
    EXPECT_EQ(row(), "..##...");
    EXPECT_EQ(spector.ReferenceHeight(), 1);
    spector.Release();
    spector.InitWithMinHeight(100, 200, 107, 210, 12, objects, 3, ObjectState::Used, 2);
    // Now the used object is painted, and its 90 columns are cut at the picture's right edge. The
    // object is 1 high, so the minimum of 12 sets the reference height.
    EXPECT_EQ(row(), ".....##");
    EXPECT_EQ(std::pair(spector.ReferenceHeight(), spector.CurrentRow()), std::pair(12, 3));
    // Nothing was taught to the tree in this test, so nothing is read.
    EXPECT_EQ(spector.RecogniseBestFont({true, true, true, true}), 0);
}

}  // namespace
