// Windows and their page images, as a host meets them.
#include <gtest/gtest.h>

#include <functional>
#include <list>

#include "tests/support/canvas.h"
#include "tests/support/host_bitmaps.h"
#include "tests/support/page_painter.h"
#include "tests/support/page_roads.h"
#include "tests/support/test_pane.h"

namespace {

// Exercises the window functions without recognition: which windows are served, how page images
// come in, change, go out and are painted, and how memory files and the message pump behave. Most
// tests load a small mark or a painted page, call one function and compare the window's image as
// rows of characters. Large pages are built as packed bitmaps and travel by BMP file or transfer
// record, to test the limit from both sides. The mark has a long and a short arm, so a turned or
// mirrored copy differs from it.
const Art kMark = {"........", ".###....", ".#......", "........",
                   "........", "........", "........", "........"};

bool HoldsPage(HWND window) {
    // The call returns 0 for a page and 1 for an empty window or a handle that is not served. It
    // accepts null where the header itself is not wanted.
    return PG_GetPageHeader(window, nullptr) == 0;
}

/// A white packed 1-bit image with one black pixel at its top left, as a host may make one of any size.
Bytes MarkedDib(int32_t width, int32_t height) {
    Bytes image = HostDib(width, height, 1, 0xFF);
    // Rows are stored from the bottom up, so the top one comes last and starts one row length
    // before the end. 0x7F clears the highest bit of its first byte, the leftmost pixel.
    image[image.size() - RowBytes(width, 1)] = 0x7F;
    return image;
}

/// The host's own record of a page that is nothing but this image; the host frees its block.
PGT ImageRecord(ByteView image) {
    PGT record = {};
    // Allocated by the host itself, so it goes back through GlobalFree and not through FreePGT.
    record.blocks[PG_BLOCK_IMAGE] = GlobalAlloc(GMEM_FIXED, image.size());
    record.sizes[PG_BLOCK_IMAGE] = static_cast<uint32_t>(image.size());
    PG_MEM_COPY_PTR_TO_GH(record.blocks[PG_BLOCK_IMAGE], 0, record.sizes[PG_BLOCK_IMAGE], image.data());
    return record;
}

/// The packed image that the window writes as a BMP file.
Bytes ImageOf(const TTestPane& pane) {
    // The image needs a name: Packed() is a view into it and would outlive a temporary.
    const TRKDib image = pane.Image();
    return {image.Packed().begin(), image.Packed().end()};
}

TEST(Windows, OnlyLivingOnesOfTheClassAreServed) {
    const TTestPane destroyed;
    destroyed.Load(PageFromArt(kMark));
    ASSERT_TRUE(HoldsPage(destroyed));
    DestroyWindow(destroyed);

    const TTestStatus foreign;
    const TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    // A stale handle, a window of another class and null.
    for (const HWND window : {HWND(destroyed), HWND(foreign), HWND()}) {
        PG_Rotate90(window);
        EXPECT_EQ(PG_GetPageHeader(window, nullptr), 1);
        EXPECT_EQ(PG_RecogniteAll(window, nullptr, &options, nullptr), 0);
        EXPECT_EQ(PG_GetAllSearchTexts(window, nullptr, nullptr), nullptr);
    }
}

TEST(Windows, AreRefusedWhileTheTableIsFull) {
    // 150 windows fill the table. A list builds them in place and can give up the first, whose
    // entry then serves a new window.
    std::list<TTestPane> panes(150);
    EXPECT_NE(HWND(panes.back()), nullptr);
    EXPECT_EQ(HWND(TTestPane()), nullptr);
    panes.pop_front();
    EXPECT_NE(HWND(TTestPane()), nullptr);
}

TEST(PageImage, IsLoadedByItsExtension) {
    const TTempFolder folder;
    const TTestPane pane;
    // The last extension decides, in either case. All three files hold TIFF data, yet .tiff is not
    // accepted and leaves the window empty.
    const std::pair<const char*, bool> cases[] = {{"a.b.tif", true}, {"b.TIF", true}, {"c.tiff", false}};
    for (const auto& [name, loads] : cases) {
        pane.Load(PageFromArt(kMark));
        ASSERT_TRUE(PG_WriteDibToFile_Tiff(pane, folder.Path(name).c_str()));
        PG_LoadDIB(pane, folder.Path(name).c_str());
        EXPECT_EQ(ArtOf(pane.Image()), loads ? kMark : Art()) << name;
    }
    for (const char* name : {"empty.tif", "empty.bmp"}) {
        PG_LoadDIB(pane, folder.Write(name, {}).c_str());
        TPageHeader header = {};
        // Set beforehand to show that the header is cleared even when the call reports no page.
        header.mark = 1;
        EXPECT_EQ(PG_GetPageHeader(pane, &header), 1) << name;
        EXPECT_EQ(header.mark, 0) << name;
    }
}

TEST(PageImage, LargerThanAPageCanBeIsRefused) {
    const TTempFolder folder;
    const TTestPane pane;
    const auto loadFile = [&](const Bytes& image) {
        PG_LoadDIB(pane, folder.Write("large.bmp", BmpFileOf(image)).c_str());
        return HoldsPage(pane);
    };
    const auto setTransfer = [&](const Bytes& image) {
        PGT host = ImageRecord(image);
        const bool taken = PG_SetTransfer(pane, &host) != 0;
        GlobalFree(host.blocks[PG_BLOCK_IMAGE]);
        return taken;
    };
    const struct {
        const char* road;
        std::function<bool(const Bytes&)> take;
        /// What the window holds afterwards.
        Art left;
    } roads[] = {
        {"a BMP file empties the window", loadFile, {}},
        {"a transfer record leaves it as it was", setTransfer, kMark},
    };
    for (const auto& r : roads) {
        // One side is a single pixel too long while the other stays at 8, so it is the side that
        // is refused and not the area.
        for (const auto& [width, height] : {std::pair(kMaxPageSide + 1, 8), std::pair(8, kMaxPageSide + 1)}) {
            // Loaded for every size, because the BMP road empties the window.
            pane.Load(PageFromArt(kMark));
            ASSERT_TRUE(HoldsPage(pane));
            EXPECT_FALSE(r.take(MarkedDib(width, height))) << r.road << ", " << width << " x " << height;
            EXPECT_EQ(ArtOf(pane.Image()), r.left) << r.road << ", " << width << " x " << height;
        }
    }
}

TEST(PageImage, AsLargeAsAPageCanBeComesBackByEveryRoad) {
    const TTempFolder folder;
    const TTestPane pane, copy;
    for (const auto& [width, height] : {std::pair(kMaxPageSide, 8), std::pair(8, kMaxPageSide)}) {
        PGT host = ImageRecord(MarkedDib(width, height));
        ASSERT_EQ(PG_SetTransfer(pane, &host), 1) << width << " x " << height;
        GlobalFree(host.blocks[PG_BLOCK_IMAGE]);
        const Bytes image = ImageOf(pane);
        // Checked before the roads are tried, so a difference later on comes from the road and not
        // from the first transfer.
        ASSERT_EQ(image, MarkedDib(width, height));
        for (const TPageRoad& road : PageRoads(folder)) {
            road.Carry(pane, copy);
            EXPECT_EQ(ImageOf(copy), image) << road.name;
        }
    }
}

TEST(PageImage, IsInvertedTrimmedAndTurned) {
    const TTestPane pane;
    TRKDib negative = PageFromArt(kMark);
    negative.Invert();
    // The negative has 60 black pixels out of 64, and loading turns such an image round.
    // PG_InversBMP below makes it negative again, and there it stays.
    pane.Load(negative);
    EXPECT_EQ(ArtOf(pane.Image()), kMark);
    PG_InversBMP(pane);
    EXPECT_EQ(ArtOf(pane.Image()), ArtOf(negative));

    pane.Load(PageFromArt(kMark));
    PG_Rotate90(pane);
    // A quarter turn to the left: the pixel in column 3 of row 1 moves to column 1 of row 4.
    EXPECT_EQ(ArtOf(pane.Image()), (Art{"........", "........", "........", "........", ".#......",
                                        ".#......", ".##.....", "........"}));

    TPagePainter painter(400, 400);
    painter.Rect(200, 200, 20, 20);
    pane.Load(painter.Page());
    PG_CutEmptyBorders(pane);
    EXPECT_LT(pane.Image().Height(), 50);
    // 20 x 20 pixels: the borders went, but none of the ink.
    EXPECT_EQ(CountBlack(pane.Image()), 400);
}

TEST(PageImage, IsStraightened) {
    TPagePainter painter(1600, 1200);
    painter.Column(100, 100, 1400, EnglishProse());
    const TTestPane pane;
    const auto blankRows = [&] {
        const Art rows = ArtOf(pane.Image());
        // On a skewed page the sloping lines cross the gaps between them, and few rows are blank
        // from end to end. The count relies on the image keeping its width of 1600.
        return std::ranges::count(rows, std::string(1600, '.'));
    };
    pane.Load(TurnedPage(painter.Page(), 2));
    const auto skewed = blankRows();
    PG_MakeStright(pane);
    EXPECT_GT(blankRows(), skewed + 200) << "the gaps between the lines";
}

TEST(PageImage, ThatCannotBeTurnedOrWrittenIsNotLost) {
    const TTempFolder folder;
    const std::string old = folder.Write("old.tif", BytesOfText("old"));
    TRKDib grey;
    // With 8 bits a pixel it can be neither turned nor written as TIFF. A turned copy would be 10
    // wide instead of 30.
    grey.Create(30, 10, 8);
    const TTestPane pane;
    pane.Load(grey);
    PG_Rotate90(pane);
    EXPECT_EQ(pane.Image().Width(), 30);
    EXPECT_FALSE(PG_WriteDibToFile_Tiff(pane, old.c_str()));
    // The refused write must leave the existing file intact.
    EXPECT_EQ(TextOfBytes(folder.Read("old.tif")), "old");
}

TEST(MemoryFiles, HoldABlockAndRefuseASizeBeyondIt) {
    const TTempFolder folder;
    const std::string path = folder.Path("block");
    const TCountedBlock block = TCountedBlock::CopyOf(BytesOfText("abcdef"));
    EXPECT_EQ(PG_SaveMemToFile(block.Handle(), 4, path.c_str()), 0);
    // Fails on the same path as the save before it, whose four bytes must survive to be read
    // below.
    EXPECT_LT(PG_SaveMemToFile(block.Handle(), 100000, path.c_str()), 0);
    EXPECT_LT(PG_SaveMemToFile(block.Handle(), 4, folder.Path("no\\folder").c_str()), 0);

    HGLOBAL read = nullptr;
    int32_t size = 0;
    PG_ReadMemFromFile(&read, &size, path.c_str());
    EXPECT_EQ(TextOfBytes(TLockedBlock(read).First(size)), "abcd");
    GlobalFree(read);
    // Both variables still hold the values of the last read, among them a freed handle, so the
    // call must reset them.
    PG_ReadMemFromFile(&read, &size, folder.Path("missing").c_str());
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(size, 0);
}

TEST(MessagePump, DoesNotNestAndPassesAQuitOn) {
    TTestStatus outer, inner;
    outer.WhenPumped([&] {
        inner.WhenPumped([] {});
        // Called from inside a running pump, so it must return without dispatching the message
        // that waits for `inner`. The outer pump delivers that one later.
        SpoolMessages();
        EXPECT_FALSE(inner.HasActed());
        PostQuitMessage(0);
    });
    SpoolMessages();
    EXPECT_TRUE(inner.HasActed());
    MSG quit;
    // The pump must leave WM_QUIT for the host's own loop. Removing it here also keeps it away
    // from later tests.
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(Painting, FitsThePageAndWipesOffThePreviousOne) {
    const TTestPane pane(412, 412);
    TPagePainter wide(800, 400);
    wide.Rect(0, 0, 200, 400);
    pane.Load(wide.Page());
    // Fitted into the window, the page of 800 x 400 is nearly 400 wide and 200 high, in the
    // middle. Its black quarter covers about 100 x 200 pixels, and this rectangle lies just
    // inside.
    constexpr RECT kLeftQuarter = {10, 110, 100, 300};
    const TCanvas first = TCanvas::Of(pane);
    EXPECT_EQ(first.Count(0, kLeftQuarter), 90 * 190);
    EXPECT_EQ(first.Count(0, {110, 110, 400, 300}), 0);

    // Straddles the edge between black and white: a partial repaint must scale and place the page
    // as a full one does.
    const RECT part = {80, 150, 130, 200};
    InvalidateRect(pane, &part, TRUE);
    EXPECT_TRUE(TCanvas::Of(pane) == first);

    // This page is blank and narrow, so the old black lies beside it and has to be wiped from the
    // background.
    pane.Load(TPagePainter(200, 800).Page());
    EXPECT_EQ(TCanvas::Of(pane).Count(0, kLeftQuarter), 0);
}

}  // namespace
