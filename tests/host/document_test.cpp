// The pages behind the sample host's window.
#include "host/view/document.h"

#include <gtest/gtest.h>

#include "foundation/code_page.h"
#include "host/pane.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tiny_base.h"

namespace {

// Puts the question to the library's own search over the stored block of search text, so a match
// also shows that the block can be read.
bool Contains(const TStoredPage& page, std::string_view pattern) {
    TFindTextRecord query = {{}, PG_FIND_IN_SEARCH_TEXT, 0, 0, 0, 0};
    SetField(query.pattern, pattern);
    const PGT& record = page.Record();
    return RK_FindText(record.blocks[PG_BLOCK_SEARCH_TEXT], record.sizes[PG_BLOCK_SEARCH_TEXT], &query) ==
           PG_FOUND;
}

// Follows one document through recognition, a switch to text, an added page and a save, then reads
// the saved file back.
TEST(HostDocument, KeepsTheScanWhileItsTextIsShownAndSavesEveryPage) {
    const TTempFolder folder;
    SaveTinyBase(folder.Path("ocr"));
    TinyPage("one phone\nhop on").SaveBmp(folder.Path("scan.bmp"));
    const TPane pane;
    TDocument document(pane.Handle());
    ASSERT_TRUE(document.Replace(ReadPages(folder.Path("scan.bmp"))));

    const TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    PG_SetDataPath(pane.Handle(), folder.Path("ocr").c_str());
    ASSERT_EQ(PG_RecogniteAll(pane.Handle(), nullptr, &options, nullptr), 1);
    // Taken before PreferText takes the image out of the pane. The scan in the saved file is
    // compared with this copy at the end.
    const TStoredPage recognised = TStoredPage::Of(pane.Handle()).value();
    ASSERT_TRUE(document.PreferText(true));
    EXPECT_FALSE(TStoredPage::Of(pane.Handle())->Has(PG_BLOCK_IMAGE));

    // The text begins with a byte order mark, which must not reach the search text of the page.
    ASSERT_TRUE(document.Append(ReadPages(folder.Write("utf8.txt", BytesOfText("\uFEFFżółw\n")))));
    EXPECT_TRUE(document.HasUnsavedWork());
    // Goes back to the first page, so that the save has to write the second one while it is not on
    // show.
    ASSERT_TRUE(document.Show(0));
    ASSERT_TRUE(document.Save(folder.Path("both.pg")));
    EXPECT_FALSE(document.HasUnsavedWork());

    const Pages saved = ReadPages(folder.Path("both.pg"));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].HasSame(PG_BLOCK_IMAGE, recognised));
    EXPECT_TRUE(Contains(saved[0], "phone"));
    EXPECT_TRUE(Contains(saved[1], "żółw"_cp));
    EXPECT_EQ(saved[1].Record().sizes[PG_BLOCK_SEARCH_TEXT], 4u + 3 * 4) << "four letters and no mark";
}

}  // namespace
