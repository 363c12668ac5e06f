// Saving and loading a window's page when memory or the disk runs out.
#include <gtest/gtest.h>

#include "docpane/storage/document_file.h"
#include "docpane/storage/page_transfer.h"
#include "docpane/window/pane_class.h"
#include "foundation/file.h"
#include "tests/docpane/page_fixture.h"
#include "tests/support/injected_fault.h"
#include "tests/support/message_log.h"
#include "tests/support/page_painter.h"
#include "tests/support/test_pane.h"
#include "tests/support/typed_page.h"

namespace {

// The word marks four parts of the page: as many black pixels as it has letters, a typed line, a
// note and the host's block. A page mixed from an old and a new one would thus give itself away in
// Summary.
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
    // With "newer" the page has 5 black pixels and 5 characters, then the word from the note and
    // from the host's block: "55newernewer". With "old" it is "33oldold".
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

    // For each kind of fault, saving and then loading are run again and again with one more
    // allocation let through each time, so the fault moves along the operation until a run ends
    // without meeting it.
    for (const FaultPoint point : kAllocationFaults) {
        for (const bool whileSaving : {true, false}) {
            bool happened = true;
            for (int successes = 0; happened; ++successes) {
                // The last turn may have changed the target and the file, so both are set anew.
                // The target gets "old"; the file gets "old" too if a save is tested, or "newer"
                // if a load is.
                Fill(target, "old");
                ASSERT_TRUE(PG_SaveCurrentToFile(whileSaving ? target : source, path.c_str(), nullptr, 0));
                bool done = false;
                happened = RunWithFault(point, successes, [&] {
                    done = whileSaving ? PG_SaveCurrentToFile(source, path.c_str(), nullptr, 0)
                                       : PG_LoadCurrentFromFile(target, path.c_str(), nullptr, 0);
                });
                // A save is judged by what the file gives back. This load runs without a fault and
                // must succeed even after a failed save, for the old file has to be still there.
                if (whileSaving) {
                    ASSERT_TRUE(PG_LoadCurrentFromFile(target, path.c_str(), nullptr, 0)) << successes;
                }
                // Only the fault excuses a failure. Both may be true where the operation gets by
                // without the allocation that was refused.
                EXPECT_TRUE(done || happened);
                EXPECT_EQ(Summary(target), done ? "55newernewer" : "33oldold") << successes;
            }
        }
    }
    // The count before was taken with the source filled and the target empty, so the target alone
    // is emptied for the comparison.
    PaneOf(target)->Reset();
    EXPECT_EQ(CountedBytes(), before);
}

// 256 times 13,500 bytes is 3,456,000, far below the 20,000,000 claimed. The largest allocation
// must stay under 1,000,000 bytes, so the claim has to be refused before memory is taken for it,
// and no message goes to the user.
TEST(WindowStorage, LoadsNoPageWithABlockPast256TimesItsPayloadAndLeavesTheWindowAsItWas) {
    TMessageLog messages;
    const TTempFolder folder;
    const TTestPane source, target;
    Fill(source, "newer");
    Fill(target, "old");
    // Its head tells the 20 MB claimed; its payload has 13,500 bytes.
    const uint32_t claimed = 20'000'000;
    const Bytes users = ClaimingBlock(BytesOf(claimed), claimed);
    const TTransfer transfer = *PackPage(PaneOf(source)->Page());
    TTransferView view = transfer.View();
    view.blocks[PG_BLOCK_USERS] = users;
    TPGFileHeader header = {};
    const std::string path = folder.Write("doc", NewDocumentPage(header, view));

    const TAllocationWatch watch;
    EXPECT_FALSE(PG_LoadCurrentFromFile(target, path.c_str(), nullptr, 0));
    EXPECT_LT(watch.Largest(), 1'000'000u);
    EXPECT_EQ(Summary(target), "33oldold");
    EXPECT_TRUE(messages.Take().empty());
}

TEST(WindowStorage, TellsTheUserOnceWhenMemoryRunsOutWhileAPageIsUnpacked) {
    TMessageLog messages;
    const TTempFolder folder;
    const std::string path = folder.Path("doc");
    const TTestPane source, target;
    // An 8-bit page image of 25 MB: past the first 16 MB, its block grows as it is decoded.
    TPageContent page;
    // 5000 by 5000 pixels of one byte are 25,000,000 bytes, more than the 20,971,520 of the
    // ceiling below. The page is saved before the ceiling is set, so only the load meets it.
    ASSERT_TRUE(page.image.Create(5000, 5000, 8));
    PaneOf(source)->ReplacePage(std::move(page));
    ASSERT_TRUE(PG_SaveCurrentToFile(source, path.c_str(), nullptr, 0));
    Fill(target, "old");
    {
        const TMemoryCeiling ceiling(20 << 20);
        EXPECT_FALSE(PG_LoadCurrentFromFile(target, path.c_str(), nullptr, 0));
    }
    EXPECT_EQ(messages.Take().size(), 1u);
    EXPECT_EQ(Summary(target), "33oldold");
}

TEST(WindowStorage, ImportIsAllOrNothingWhicheverAllocationFails) {
    const TMessageLog messages;
    const TTempFolder folder;
    TImportParams import = {};
    SetField(import.path, folder.Write("text.txt", BytesOfText("one\ntwo\nthree\n")));
    import.linesPerPage = 1;
    const TTestPane window;
    const uint32_t before = CountedBytes();
    // The blocks of an import are the caller's to free. The lambda reads the page count at the
    // time of the call, so after a failed import with a count of 0 it frees nothing.
    const auto freeBlocks = [&] {
        for (int page = 0; page < import.pageCount; ++page) rk_MemFree(import.blocks[page]);
    };
    Fill(window, "old");
    PG_ImportFromFile(window, &import);
    ASSERT_EQ(import.pageCount, 3);
    freeBlocks();
    const std::string imported = Summary(window);

    for (const FaultPoint point : kAllocationFaults) {
        bool happened = true;
        for (int successes = 0; happened; ++successes) {
            Fill(window, "old");
            happened = RunWithFault(point, successes, [&] { PG_ImportFromFile(window, &import); });
            // Either all three pages come or none, and none only if the fault happened. The window
            // must agree: the imported page with 3, the old one with 0.
            ASSERT_TRUE(import.pageCount == 3 || (happened && import.pageCount == 0)) << successes;
            EXPECT_EQ(Summary(window), import.pageCount ? imported : "33oldold") << successes;
            freeBlocks();
        }
    }
    PaneOf(window)->Reset();
    EXPECT_EQ(CountedBytes(), before);
}

/// The last names of a document's pages, or the bytes of any other file.
std::string Content(const std::string& path) {
    TPGFileHeader header = {};
    std::string names;
    for (int32_t index = 0; const std::optional<TTransfer> page = LoadDocumentPage(path, header, index);
         ++index) {
        names += std::string(TextOfBytes(page->blocks[PG_BLOCK_HOST].Span())) + ";";
        if (index + 1 == PG_MAX_DOCUMENT_PAGES) break;
    }
    return names.empty() ? std::string(TextOfBytes(*ReadWholeFile(path))) : names;
}

TEST(WindowStorage, EverySaveIsWholeOrLeavesTheOldFileWhicheverFaultHappens) {
    const TMessageLog messages;
    const TTempFolder folder;
    const std::string path = folder.Path("file");
    const TTestPane window;
    // Two saves that append make a document whose Content is "a;b;". Appending "newer" makes it
    // "a;b;newer;", while a new document has "newer;" alone.
    for (const char* name : {"a", "b"}) {
        Fill(window, name);
        ASSERT_TRUE(PG_SaveCurrentToFile(window, path.c_str(), nullptr, 1));
    }
    const Bytes old = folder.Read("file");
    Fill(window, "newer");

    const auto exportTo = [&](uint16_t target, bool append) {
        TExportParams params = ExportTo(target, path);
        params.append = append;
        return ExportPG(window, nullptr, &params) != 0;
    };
    const struct {
        const char* what;
        std::function<bool()> save;
    } saves[] = {
        {"an appended page", [&] { return PG_SaveCurrentToFile(window, path.c_str(), nullptr, 1) != 0; }},
        {"a new document", [&] { return PG_SaveCurrentToFile(window, path.c_str(), nullptr, 0) != 0; }},
        {"a bitmap", [&] { return PG_WriteDibToFile(window, path.c_str()) != 0; }},
        {"a TIFF file", [&] { return PG_WriteDibToFile_Tiff(window, path.c_str()) != 0; }},
        {"a text file", [&] { return exportTo(PG_EXPORT_TEXT_FILE, false); }},
        {"appended text", [&] { return exportTo(PG_EXPORT_TEXT_FILE, true); }},
        {"an RTF file", [&] { return exportTo(PG_EXPORT_RTF_FILE, false); }},
    };
    const std::string page = Summary(window);
    for (const auto& [what, save] : saves) {
        folder.Write("file", old);
        ASSERT_TRUE(save()) << what;
        // A run without a fault sets the measure for this kind of save; a run that reports success
        // despite a fault must give the same content.
        const std::string sound = Content(path);
        for (const FaultPoint point : {FaultPoint::Allocation, FaultPoint::OperatorNew, FaultPoint::Write}) {
            bool happened = true;
            for (int successes = 0; happened; ++successes) {
                folder.Write("file", old);
                bool done = false;
                happened = RunWithFault(point, successes, [&] { done = save(); });
                const auto where = [&] {
                    return testing::Message() << what << ", fault " << successes << " of kind " << int(point);
                };
                EXPECT_TRUE(done || happened) << where();
                if (done) {
                    EXPECT_EQ(Content(path), sound) << where();
                } else {
                    EXPECT_EQ(folder.Read("file"), old) << where();
                }
                // No temporary file may stay behind in the folder, and saving may not touch the
                // page in the window.
                EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"file"}) << where();
                EXPECT_EQ(Summary(window), page) << where();
            }
        }
    }
}

}  // namespace
