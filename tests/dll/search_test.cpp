// Searching a window's page, naming it, and importing text, as a host does.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/canvas.h"
#include "tests/support/test_pane.h"
#include "tests/support/tiny_base.h"

namespace {

// Looks at searching, titles and text import from the host's side. A search is judged by the
// colours it leaves on the painted window, blue for exact hits and green for approximate ones, and
// then by the results of the find functions on a text block and a string. The import fixture turns
// a text file into page blocks that the host owns, and hands them back to the window as transfer
// records. Those blocks have to be freed before the next import overwrites their handles.
constexpr COLORREF kExact = RGB(0, 0, 255), kApproximate = RGB(0, 255, 0);

TFindTextRecord Query(std::string_view pattern) {
    // The find functions write into the record as well: `first` receives the position of a hit.
    TFindTextRecord record = {{}, PG_FIND_TERMS | PG_FIND_TOLERANT | PG_FIND_IN_SEARCH_TEXT, 0, 0, 0, 0};
    SetField(record.pattern, pattern);
    return record;
}

TEST(Search, HighlightsHitsUntilTheNextSearchOrPage) {
    const TTempFolder folder;
    SaveTinyBase(folder.Path("ocr"));
    const TTestPane pane(600, 400);
    const TRKDib scan = TinyPage("one phone\nhop on");
    const TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    PG_SetDataPath(pane, folder.Path("ocr").c_str());
    pane.Load(scan);
    ASSERT_EQ(PG_RecogniteAll(pane, nullptr, &options, nullptr), 1);
    // Painted before any search, as the picture to return to when nothing is marked.
    const TCanvas plain = TCanvas::Of(pane);
    const auto search = [&](std::string_view pattern) {
        const TFindTextRecord query = Query(pattern);
        PG_SetSearchedText(pane, &query);
        return TCanvas::Of(pane);
    };

    // PHONE differs from the page in case alone and counts as exact; h0p has a zero for the letter
    // o and counts as approximate.
    const TCanvas marked = search("PHONE & h0p");
    ASSERT_GT(marked.Count(kExact), 0);
    ASSERT_GT(marked.Count(kApproximate), 0);
    EXPECT_LE(marked.Bounds(kExact).bottom, marked.Bounds(kApproximate).top + 2) << "on the line above";
    EXPECT_GT(marked.Bounds(kExact).left, marked.Bounds(kApproximate).left) << "and not on its first word";
    // Both terms must be found. With one missing, the other is not marked either.
    EXPECT_TRUE(search("phone & absent") == plain);

    // Leaves a mark on the window. The same page loaded and read again contains the word once
    // more, but must show no mark.
    search("phone");
    pane.Load(scan);
    ASSERT_EQ(PG_RecogniteAll(pane, nullptr, &options, nullptr), 1);
    EXPECT_EQ(TCanvas::Of(pane).Count(kExact), 0);

    uint32_t size = 0;
    const HGLOBAL text = PG_GetAllSearchTexts(pane, nullptr, &size);
    TFindTextRecord query = Query("hop");
    EXPECT_EQ(RK_FindText(text, size, &query), PG_FOUND);
    // Positions count letters without spaces or line breaks: "onephone" has 8, so hop starts at 8
    // and not at 10.
    EXPECT_EQ(query.first, 8);
    // A size beyond the block is refused before anything is read there.
    EXPECT_EQ(RK_FindText(text, size + 100000, &query), PG_NOT_FOUND);
    EXPECT_EQ(RK_FindTextInString("a hop", 5, &query), PG_FOUND);
    // A negative length is no request to measure the string.
    EXPECT_EQ(RK_FindTextInString("a hop", -1, &query), PG_NOT_FOUND);
    GlobalFree(text);
}

struct TextImport : testing::Test {
    ~TextImport() { FreeBlocks(); }

    /// From a read-only file; returns the number of pages.
    int Import(std::string_view text, uint16_t linesPerPage, uint16_t format = 0) {
        // The import fills params.blocks anew, so the old handles must go first. This also brings
        // pageCount to 0, and a refused import then returns 0.
        FreeBlocks();
        const std::string path = folder.Write("text.txt", BytesOfText(text));
        SetField(params.path, path);
        params.format = format;
        params.linesPerPage = linesPerPage;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
        PG_ImportFromFile(pane, &params);
        // Windows will not overwrite or delete a read-only file, and the next import and the
        // clean-up of the folder need to.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        return params.pageCount;
    }

    /// As transfer records, so that the library's count of its memory falls again.
    void FreeBlocks() {
        while (params.pageCount > 0) {
            // Counting down before the access keeps the index in range and ends at 0, so a second
            // call finds nothing to free.
            PGT page = Page(--params.pageCount);
            FreePGT(&page);
        }
    }

    // The record borrows the block from params and leaves its other entries empty. Freeing both
    // would free one block twice.
    PGT Page(int index) const { return {0, {params.blocks[index]}, {params.sizes[index]}}; }

    std::string Title() const {
        // A call that writes nothing shows up as "stale".
        char title[PG_TITLE_SIZE] = "stale";
        PG_GetDocumentTitle(pane, title);
        return title;
    }

    const TTempFolder folder;
    const TTestPane pane;
    TImportParams params = {};
};

TEST_F(TextImport, HandsOutPagesAndShowsTheLast) {
    EXPECT_EQ(Title(), "");
    // Four lines at two a page make two pages; the blank line at the end makes no third.
    ASSERT_EQ(Import("ab\r\nThe   first\ttitle\r\nthird\r\nfourth\r\n\r\n", 2), 2);
    EXPECT_EQ(pane.Text(), "thirdfourth");

    const PGT first = Page(0);
    ASSERT_EQ(PG_SetTransfer(pane, &first), 1);
    EXPECT_EQ(pane.Text(), "abThefirsttitle");
    // The short line "ab" is passed over, and each run of spaces or tabs becomes one space.
    EXPECT_EQ(Title(), "The first title");

    std::string lines;
    for (int i = 1; i <= 150; ++i) lines += "line " + std::to_string(i) + "\n";
    FreeBlocks();
    // Taken with no imported block left, so any later difference is memory that an import failed
    // to give back.
    const uint32_t held = rk_GetMemStatus();
    // 150 lines at one a page would make 150 pages; the import stops at 100, and the window shows
    // the last of those.
    EXPECT_EQ(Import(lines, 1), 100);
    FreeBlocks();
    EXPECT_EQ(rk_GetMemStatus(), held);
    EXPECT_EQ(Title(), "line 100");
}

TEST_F(TextImport, KeepsTheHostsBlock) {
    constexpr std::string_view kHostData = "the host's own";
    PGT record = {};
    record.blocks[PG_BLOCK_HOST] = GlobalAlloc(GMEM_FIXED, kHostData.size());
    record.sizes[PG_BLOCK_HOST] = kHostData.size();
    std::memcpy(record.blocks[PG_BLOCK_HOST], kHostData.data(), kHostData.size());
    ASSERT_EQ(PG_SetTransfer(pane, &record), 1);
    // The host frees its block at once, so the window must have made a copy.
    GlobalFree(record.blocks[PG_BLOCK_HOST]);

    ASSERT_EQ(Import("ab\ncd\n", 1), 2);
    PGT shown = {};
    ASSERT_EQ(PG_GetTransfer(pane, &shown), 1);
    const auto* held = static_cast<const char*>(shown.blocks[PG_BLOCK_HOST]);
    // A string cannot be built from a null pointer, so a lost block is compared as an empty one.
    EXPECT_EQ(std::string(held ? held : "", shown.sizes[PG_BLOCK_HOST]), kHostData);
    FreePGT(&shown);
}

TEST_F(TextImport, LeavesTheWindowAloneWhenItMakesNoPage) {
    ASSERT_EQ(Import("kept", 1), 1);
    // Import has already freed the block that "kept" came from; the window goes on showing it from
    // its own copy.
    EXPECT_EQ(Import("text", 0), 0);
    EXPECT_EQ(Import("text", 1, 1), 0);
    EXPECT_EQ(Import("", 1), 0);
    EXPECT_EQ(Import(" \n\n", 1), 0);
    EXPECT_EQ(pane.Text(), "kept");
}

}  // namespace
