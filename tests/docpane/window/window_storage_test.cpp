// Saving and loading a window's page when memory runs out.
#include <gtest/gtest.h>

#include "docpane/window/pane_class.h"
#include "tests/docpane/page_fixture.h"
#include "tests/support/injected_fault.h"
#include "tests/support/message_log.h"
#include "tests/support/page_painter.h"
#include "tests/support/test_pane.h"

namespace {

void Fill(const TTestPane& window, const std::string& word) {
    TPageContent page;
    page.image = PageFromArt({std::string(word.size(), '#'), std::string(32, '.')});
    AddLine(page, word, {10, 20}, 30, 15);
    AddNote(page.users, {1, 2, 30, 40}, word);
    page.hostBlock.Set(BytesOfText(word));
    PaneOf(window)->ReplacePage(std::move(page));
}

/// A trace of each part that Fill gave the page.
std::string Summary(const TTestPane& window) {
    const TPageContent& page = PaneOf(window)->Page();
    return std::to_string(CountBlack(page.image)) + std::to_string(page.container.CharacterCount()) +
           page.users.SearchableText() + std::string(TextOfBytes(page.hostBlock.View()));
}

TEST(WindowStorage, IsAllOrNothingWhicheverAllocationFails) {
    const TMessageLog messages;
    const TTempFolder folder;
    const std::string path = folder.Path("doc");
    const TTestPane source, target;
    Fill(source, "newer");
    const uint32_t before = CountedBytes();

    for (const bool whileSaving : {true, false}) {
        bool happened = true;
        for (int successes = 0; happened; ++successes) {
            Fill(target, "old");
            ASSERT_TRUE(PG_SaveCurrentToFile(whileSaving ? target : source, path.c_str(), nullptr, 0));
            bool done = false;
            {
                const TInjectedFault fault(FaultPoint::Allocation, successes);
                done = whileSaving ? PG_SaveCurrentToFile(source, path.c_str(), nullptr, 0)
                                   : PG_LoadCurrentFromFile(target, path.c_str(), nullptr, 0);
                happened = fault.Happened();
            }
            if (whileSaving) {
                ASSERT_TRUE(PG_LoadCurrentFromFile(target, path.c_str(), nullptr, 0)) << successes;
            }
            EXPECT_TRUE(done || happened);
            EXPECT_EQ(Summary(target), done ? "55newernewer" : "33oldold") << successes;
        }
    }
    PaneOf(target)->Reset();
    EXPECT_EQ(CountedBytes(), before);
}

}  // namespace
