// A recognised page on its way through transfer records and document files.
#include <gtest/gtest.h>

#include "foundation/file.h"
#include "tests/support/test_pane.h"
#include "tests/support/tiny_base.h"

namespace {

// Sends a recognised page from one window through transfer records and document files into
// another, and compares what arrives. The constructor prepares `pane` with the base and a page
// that has been read; `other` gets no data path, so it can show a page but has nothing to read one
// with. PG_GetTransfer hands the caller blocks that it must free with FreePGT, while
// PG_SetTransfer leaves them with the caller.
struct Storage : testing::Test {
    Storage() {
        SaveTinyBase(folder.Path("ocr"));
        PG_SetDataPath(pane, folder.Path("ocr").c_str());
        Recognise("one phone\nhop on");
    }

    void Recognise(std::string_view text) {
        pane.Load(TinyPage(text));
        EXPECT_EQ(PG_RecogniteAll(pane, nullptr, &options, nullptr), 1);
    }

    const TTempFolder folder;
    // Built from folder, which must therefore be declared first.
    const std::string path = folder.Path("doc");
    const TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    const TTestPane pane, other;
};

TEST_F(Storage, GivesTheSamePageBackAndHoldsNoMoreMemoryEachTime) {
    uint32_t memory = 0;
    for (int round = 0; round < 5; ++round) {
        Recognise("one phone\nhop on");
        TPGFileHeader header = {};
        header.key = 77;
        header.isProtected = 1;
        ASSERT_EQ(PG_GetTransfer(pane, &header.transfer), 1);
        // The 1 appends to the file. In round 3 it then holds four pages, and the load below asks
        // for index 3, the one just written.
        ASSERT_EQ(PG_SavePGToFile(path.c_str(), &header, 1), 1);
        EXPECT_EQ(header.key, 0u);
        EXPECT_EQ(PG_SetTransfer(other, &header.transfer), 1) << "saving leaves the blocks as they were";
        FreePGT(&header.transfer);

        // Saving has wiped the key from the header, so it must be set again before the protected
        // page can be loaded.
        header.key = 77;
        ASSERT_EQ(PG_LoadPGFromFile(path.c_str(), &header, round), 1);
        ASSERT_EQ(PG_SetTransfer(other, &header.transfer), 1);
        FreePGT(&header.transfer);
        ASSERT_EQ(PG_SaveCurrentToFile(other, folder.Path("copy").c_str(), nullptr, 0), 1);
        ASSERT_EQ(PG_LoadCurrentFromFile(other, folder.Path("copy").c_str(), nullptr, 0), 1);

        EXPECT_EQ(ArtOf(other.Image()), ArtOf(pane.Image()));
        // Compared as raw bytes, so no header field is left out.
        EXPECT_EQ(TextOfBytes(BytesOf(other.Header())), TextOfBytes(BytesOf(pane.Header())));
        EXPECT_EQ(PG_RecogniteAll(other, nullptr, &options, nullptr), 1) << "it needs no trained files";
        // The first round sets the measure, once both windows hold a page. Later rounds replace
        // those pages and must end at the same count.
        if (round == 0) memory = rk_GetMemStatus();
        EXPECT_EQ(rk_GetMemStatus(), memory);
    }
    EXPECT_EQ(other.Text(), "onephonehopon");
}

TEST_F(Storage, LeavesTheWindowAloneWhenThePageIsDamaged) {
    TPGFileHeader header = {};
    PGT& record = header.transfer;
    ASSERT_EQ(PG_GetTransfer(pane, &record), 1);
    // The record keeps the first page while the window moves on to another, so a damaged page that
    // got in would show.
    Recognise("open cup");

    // The size now claims far more than the block holds. It is put back afterwards, so that the
    // next damage is tested alone.
    record.sizes[PG_BLOCK_SEARCH_TEXT] += 1000000;
    EXPECT_EQ(PG_SetTransfer(pane, &record), 0);
    EXPECT_EQ(PG_SavePGToFile(path.c_str(), &header, 0), 0);
    record.sizes[PG_BLOCK_SEARCH_TEXT] -= 1000000;

    PG_MEM_COPY_PTR_TO_GH(record.blocks[PG_BLOCK_PAGE], 40, 4, "junk");
    EXPECT_EQ(PG_SetTransfer(pane, &record), 0);
    // Saving does not look into the page block; the damage is found when the page is to enter a
    // window.
    EXPECT_EQ(PG_SavePGToFile(path.c_str(), &header, 0), 1);
    EXPECT_EQ(PG_LoadCurrentFromFile(pane, path.c_str(), nullptr, 0), 0);
    EXPECT_EQ(pane.Text(), "opencup");
    FreePGT(&record);
}

TEST_F(Storage, SavesNoEmptyWindow) {
    // Left uninitialised, so the call itself must set the flags and every block, the null ones
    // included.
    PGT record;
    ASSERT_EQ(PG_GetTransfer(other, &record), 1);
    EXPECT_EQ(record.flags, 0u);
    for (int i = 0; i < PG_BLOCK_COUNT; ++i) EXPECT_EQ(record.blocks[i] != nullptr, i == PG_BLOCK_PAGE);
    FreePGT(&record);

    ASSERT_EQ(PG_SaveCurrentToFile(pane, path.c_str(), nullptr, 0), 1);
    // Appending nothing fails and leaves the existing document alone. Replacing it with nothing,
    // as below, fails too, but the old file is gone.
    EXPECT_EQ(PG_SaveCurrentToFile(other, path.c_str(), nullptr, 1), 0);
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(PG_SaveCurrentToFile(other, path.c_str(), nullptr, 0), 0);
    EXPECT_FALSE(FileExists(path));
}

}  // namespace
