/*
 * Saves a small recognition tree to a temporary folder, loads it into a second tree and compares
 * the two. The other tests damage either the files or the tree before it is saved, and expect Load
 * to answer with an error and leave no root to start from. A fresh fixture for each test keeps
 * such damage from reaching the next one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/message_log.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tiny_tree.h"

namespace {

using enum TreeNodeKind;

class TreeFiles : public testing::Test {
protected:
    /// Root 0, sub-root 1, and under it the tests 2 and 4; 3 is under 2.
    TreeFiles() {
        TTinyTree tiny(saved);
        const int32_t subRoot = tiny.AddSubRoot(1, ThreeRunCell);
        const int32_t points = tiny.AddPoints(subRoot, 'a', {{{0, 0}, 1}});
        tiny.AddProfiles(points, 'b', {{{Orientation::Vertical, 0, -50, 50}, 1, 2}});
        tiny.AddRects(subRoot, RectInk, 'c', {{{0, 0, 9, 9}, 1}});
        saved.handleData.Append({"loop"});
        // For a sub-root this number is a place in handleData, here the entry just appended;
        // HandleDataOfVertex(1) finds "loop" by it.
        saved.nodes.Get(subRoot)->testHeader = 0;
    }

    ErrorWord SaveAndLoad() {
        saved.SaveAs(path);
        return loaded.Load(path);
    }

    TTempFolder folder;
    // Initialised from folder, so it has to be declared after it.
    const std::string path = folder.Path("ocr.dat");
    TMessageLog log;
    TOCRTree saved, loaded;
};

TEST_F(TreeFiles, ComeBackAsTheyWereSaved) {
    ASSERT_EQ(SaveAndLoad(), ErrorWord::None);
    EXPECT_EQ(folder.FileNames().size(), 9u);
    EXPECT_EQ(loaded.RootOf(1, ThreeRunCell), 0);
    EXPECT_EQ(loaded.RootOf(1, TwoRunCell), kNoVertex);
    EXPECT_EQ(loaded.RootOf(10, ThreeRunCell), kNoVertex);
    EXPECT_EQ(loaded.RootChildCount(1, ThreeRunCell), 1);
    EXPECT_EQ(
        std::tuple(loaded.ChildOf(1, 0), loaded.ChildOf(1, 1), loaded.ChildOf(1, 2), loaded.ChildOf(2, 0)),
        std::tuple(2, 4, kNoVertex, 3));
    EXPECT_EQ(loaded.GetNode(3).reading.character, 'b');
    EXPECT_EQ(loaded.profiles.Count() + loaded.testPoints.Count() + loaded.testRects.Count(), 3);
    EXPECT_STREQ(loaded.HandleDataOfVertex(1).name, "loop");
    EXPECT_STREQ(loaded.HandleDataOfVertex(2).name, "");
    // The numbers follow 8 leading bytes, four bytes each and ten to a row: 1 * 10 + 2 = 12. The 0
    // is the root's vertex.
    EXPECT_EQ(folder.Read("ocr.t07")[8 + 4 * 12], 0) << "row 1, column 2";
}

TEST_F(TreeFiles, MissingOnesAreEmpty) {
    EXPECT_EQ(loaded.Load(path), ErrorWord::None);
    EXPECT_EQ(loaded.RootOf(0, SolidCell), kNoVertex);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(TreeFiles, ADamagedOneStopsTheLoadWithAMessage) {
    const std::pair<std::string, std::string> cases[] = {
        {".t01", "t00, t01, t02"}, {".t03", ".t03"}, {".t05", ".t05"}, {".t07", ".t07"}};
    for (const auto& [extension, caption] : cases) {
        // Writes all files anew, which also repairs the one that the previous case cut short.
        saved.SaveAs(path);
        Bytes bytes = folder.Read("ocr" + extension);
        bytes.pop_back();
        folder.Write("ocr" + extension, bytes);

        TOCRTree tree;
        EXPECT_EQ(tree.Load(path), ErrorWord::WrongFileLength);
        EXPECT_EQ(log.Take(), TMessageLog::Messages{caption + ": błąd podczas otwierania pliku"});
        EXPECT_EQ(tree.RootOf(1, ThreeRunCell), kNoVertex);
        // Load stops at the first bad file and keeps what it had read: the handle data is in by
        // the time .t07 fails, but not when one of the others does.
        EXPECT_EQ(tree.handleData.Count(), extension == ".t07" ? 1 : 0);
    }
}

TEST_F(TreeFiles, BranchesMayMeetButNotLoop) {
    saved.AddBranch(4, 3);
    EXPECT_EQ(SaveAndLoad(), ErrorWord::None);
    // With 2 -> 3 already there, this closes a loop. The load before it succeeded, so the missing
    // root below shows that a failed load also clears the earlier tree.
    saved.AddBranch(3, 2);
    EXPECT_EQ(SaveAndLoad(), ErrorWord::Inconsistent);
    EXPECT_EQ(loaded.RootOf(1, ThreeRunCell), kNoVertex);
}

TEST_F(TreeFiles, RangesThatDisagreeWithTheBranchesAreRefused) {
    const struct {
        const char* what;
        std::function<void(TOCRTree&)> damage;
    } cases[] = {
        {"a range past the branches", [](TOCRTree& tree) { tree.vertices.Get(2)->last = 10; }},
        {"a range over another's branch", [](TOCRTree& tree) { tree.vertices.Get(0)->last = 1; }},
        {"a branch to nowhere", [](TOCRTree& tree) { tree.branches.Get(1)->target = 5; }},
        {"a branch outside every range",
         [](TOCRTree& tree) {
             // Appended directly, not through AddBranch, so that the range of vertex 4 does not
             // come to include it.
             tree.branches.Append({4, 3});
         }},
    };
    for (const auto& c : cases) {
        TOCRTree damaged;
        saved.SaveAs(path);
        ASSERT_EQ(damaged.Load(path), ErrorWord::None);
        c.damage(damaged);
        damaged.SaveAs(path);
        EXPECT_EQ(loaded.Load(path), ErrorWord::Inconsistent) << c.what;
        EXPECT_EQ(loaded.RootOf(1, ThreeRunCell), kNoVertex) << c.what;
    }
}

TEST_F(TreeFiles, ANodeThatNamesAnotherVertexIsRefused) {
    saved.nodes.Get(3)->vertex = 1;
    EXPECT_EQ(SaveAndLoad(), ErrorWord::Inconsistent);
}

TEST_F(TreeFiles, AWalkThatWouldTakeTooLongIsRefused) {
    saved.testHeaders.Get(0)->last = 1000;
    // Together with the first branch this makes 301 ways from 0 to 1, and the header claims tests
    // 0 to 1000: 301 * 1001 = 301301 tests on paper, without any loop.
    for (int i = 0; i < 300; ++i) saved.AddBranch(0, 1);
    EXPECT_EQ(SaveAndLoad(), ErrorWord::Inconsistent);
}

}  // namespace
