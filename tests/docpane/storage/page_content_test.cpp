// Photos, pieces, and what a page does with its parts.
#include <gtest/gtest.h>

#include "tests/docpane/page_fixture.h"
#include "tests/support/message_log.h"
#include "tests/support/page_painter.h"

namespace {

TPG_WndDBFotoList PhotosOf(const TRKDib& page, std::initializer_list<TFotoRect> rects) {
    TFotoList list;
    for (const TFotoRect& rect : rects) list.Append(rect);
    return BuildFotoListBlock(page, list).value();
}

TEST(Photos, AreCutFromThePageAndKeepTheirNumbers) {
    const TRKDib page = PageFromArt({"#...", ".##.", "..##"});
    TPG_WndDBFotoList photos;
    // The list goes through its bytes, so the block that was built also has to pass the checks of
    // Set.
    ASSERT_TRUE(photos.Set(PhotosOf(page, {{0, 0, 1, 1}, {50, 50, 60, 60}, {2, 1, 99, 99}}).Get()));
    const auto art = [&](int32_t index) {
        TRKDib photo;
        photo.CopyFromBytes(photos.Entry(index));
        return ArtOf(photo);
    };
    // Both corners of a rectangle belong to the photo, so 0, 0, 1, 1 gives two by two pixels. The
    // third rectangle is cut at the page's edge, which leaves columns 2 to 3 and rows 1 to 2. The
    // second lies outside the page and keeps an empty entry, so the third is still number 2.
    EXPECT_EQ(art(0), (Art{"#.", ".#"}));
    EXPECT_TRUE(photos.Entry(1).empty());
    EXPECT_EQ(art(2), (Art{"#.", "##"}));
    EXPECT_TRUE(photos.Entry(3).empty());
    photos.Delete(0);
    // Deleting closes the gap, so later photos move down by one.
    EXPECT_EQ(art(1), (Art{"#.", "##"}));
}

TEST(Photos, RefuseDamagedBlocks) {
    const Bytes block = PhotosOf(TPagePainter(300, 100).Take(), {{0, 0, 99, 49}, {100, 0, 199, 49}}).Get();
    ASSERT_EQ(block.size(), 1718u);
    // The first entry's length stands at offset 10, and 1,718 - 10 = 1,708 bytes remain from
    // there. A length of 1709 is therefore one too many.
    const std::pair<const char*, Bytes> cases[] = {
        {"shorter than its head", Bytes(5, 1)},
        {"longer than the block", Patched(block, 0, 1719)},
        {"more photos than there are", Patched(block, 6, 0xFFFFFFFF)},
        {"an entry of no length", Patched(block, 10, 0)},
        {"an entry beyond the end", Patched(block, 10, 1709)},
    };
    for (const auto& [what, damaged] : cases) {
        TPG_WndDBFotoList photos;
        EXPECT_FALSE(photos.Set(damaged)) << what;
        // A failed Set leaves the list empty, not half filled.
        EXPECT_TRUE(photos.IsEmpty()) << what;
    }
}

// Place, width in bytes and height in rows. The masks take 1 * 3 + 2 * 2 + 1 * 1 = 8 bytes, the
// length of kMasks.
const std::vector<TPicturePiece> kPieces = {{10, 20, 1, 3}, {30, 40, 2, 2}, {50, 60, 1, 1}};
const Bytes kMasks = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(Pieces, KeepEachMaskWithItsEntry) {
    TPieceStream stream;
    for (const TPicturePiece& piece : kPieces) stream.pieces.Append(piece);
    for (const uint8_t byte : kMasks) stream.bytes.Append(byte);
    TPG_NBMP pieces;
    ASSERT_TRUE(pieces.Set(TPG_NBMP::BuildFromPieces(stream), 2, 3));
    EXPECT_EQ(pieces.ToBlock(), PiecesBlock(kPieces, kMasks));
    // Two bytes are 16 mask pixels, and at a step of 2 they span 32, from 30 to 62. Two rows at a
    // step of 3 reach from 40 to 46.
    EXPECT_EQ(EdgesOf(pieces.GetPieceRect(1)), (Edges{30, 40, 62, 46}));

    pieces.DeleteItem(1);
    // The second piece owned bytes 4 to 7. They go with it, so the third piece, now at index 1,
    // must find its mask at 8.
    EXPECT_EQ(pieces.GetPiece(1)[0], 8);
    EXPECT_EQ(pieces.ToBlock(), PiecesBlock({kPieces[0], kPieces[2]}, {1, 2, 3, 8}));

    TMessageLog log;
    pieces.DeleteItem(2);
    EXPECT_EQ(log.Take(), TMessageLog::Messages{"DeleteItem: Błąd indexu docpane\\nbmp"});
    MSG quit;
    // The bad index also posts a quit message. It is taken out of the queue here, or a later
    // message loop on this thread would end at once.
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(Pieces, RefuseDamagedBlocks) {
    const Bytes block = PiecesBlock(kPieces, kMasks);
    // The sizes must be checked without wrapping: 0x20000001 entries of 8 bytes come to 8 in 32
    // bits. Each side needs its own check as well, because -1 times -1 is a harmless looking 1.
    const std::pair<const char*, Bytes> cases[] = {
        {"more mask bytes than the block", Patched(block, 0, 0xFFFFFFFF)},
        {"more entries than the block", Patched(block, 4, 0x20000001)},
        {"masks beyond their bytes", PiecesBlock(kPieces, Bytes(7))},
        {"two negative sides", PiecesBlock({{0, 0, -1, -1}}, kMasks)},
    };
    for (const auto& [what, damaged] : cases) {
        TPG_NBMP pieces;
        EXPECT_FALSE(pieces.Set(damaged, 2, 2)) << what;
        EXPECT_TRUE(pieces.IsEmpty()) << what;
    }
}

TEST(PageContent, CompactsOnlyATextThatHasSpaces) {
    const auto codes = [](const TPageContent& page) {
        // CopyCodes writes through a bare pointer, so the string must have its full length
        // beforehand.
        std::string text(page.container.CharacterCount(), '\0');
        page.container.CopyCodes(text.data());
        return text;
    };
    TPageContent page;
    AddLine(page, "a~b", {0, 0}, 40, 20);
    page.CompactText();
    EXPECT_EQ(codes(page), "a~b");

    AddLine(page, " ~", {0, 50}, 40, 20);
    AddLine(page, "c d", {5, 100}, 40, 20);
    page.CompactText();
    // The space now in the text lets the compaction run, and it also takes the tilde out of the
    // first line, which had stayed before. The line " ~" has nothing left and disappears.
    EXPECT_EQ(codes(page), "abcd");
    ASSERT_EQ(page.container.Page().lines.Count(), 2);
    EXPECT_EQ(*page.container.Page().lines.Get(1), (TLineHandle{2, 3, 2, 5, 100}));
}

TEST(PageContent, ReachesAsFarAsAnyOfItsParts) {
    TPageContent page;
    const auto extent = [&] {
        // The extent is a stored result, so it must be computed again after each change to the
        // page.
        page.ComputeExtents();
        return std::pair<int, int>(page.Extent().cx, page.Extent().cy);
    };
    AddLine(page, "abc", {100, 200}, 40, 30);
    EXPECT_EQ(extent(), std::pair(181, 241));
    page.container.Page().photos.Append({0, 0, 300, 10});
    AddNote(page.users, {0, 0, 10, 400}, "");
    EXPECT_EQ(extent(), std::pair(301, 401));
    ASSERT_TRUE(page.pieces.Set(PiecesBlock({{500, 600, 1, 1}}, {0}), 2, 3));
    // One mask byte at a step of 2 spans 16 and one row spans 3. The far edge counts as well: 500
    // + 16 + 1 and 600 + 3 + 1.
    EXPECT_EQ(extent(), std::pair(517, 604));

    page.image.CreateWhite(100, 200);
    page.container.Header().resolutionFactor = 2500;
    // An image alone decides the extent, even where other parts reach further. The factor is in
    // thousandths, so 100 becomes 250, and a factor of 0 leaves the size unscaled.
    EXPECT_EQ(extent(), std::pair(250, 500));
    EXPECT_EQ(page.container.Header().width, 1);
    page.container.Header().resolutionFactor = 0;
    EXPECT_EQ(extent(), std::pair(100, 200));
}

TEST(PageContent, RescalesItsComponentsWithTheResolution) {
    TPageContent page;
    AddNote(page.users, {30, 60, 100, 60000}, "").field.font.height = 30;
    page.SetResolution(300);
    EXPECT_EQ(page.container.Header().resolutionFactor, 1333);
    // 60 * 1.333 is 79.98 and rounds to 80. 60,000 would become 79,980 and is held at 65,535.
    EXPECT_EQ(EdgesOf(page.users.Item(0)->Box()), (Edges{40, 80, 133, 65535}));
    EXPECT_EQ(page.users.Item(0)->field.font.height, 40);
}

}  // namespace
