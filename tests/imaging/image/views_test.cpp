/*
 * Checks the classes that read and change a bitmap in place in a global memory block: the views,
 * the pixel walker, the search for black runs and the scan drivers. A block whose header does not
 * fit its contents has to behave like an empty image. The other tests compute the expected pixels
 * one at a time, or lay them out by hand, and compare them with what the faster access finds.
 * Rectangles and ranges include both of their ends.
 */
#include <gtest/gtest.h>

#include "foundation/global_memory.h"
#include "imaging/image/bmp_scan.h"
#include "imaging/image/dib_analizator.h"
#include "tests/imaging/noise_page.h"
#include "tests/support/page_painter.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Run calls Pixel for the pixels that are not white; the local subclass records them in the order
// of the calls, so comparing two lists also checks the order.
Pairs WalkedPixels(HGLOBAL image) {
    struct TCollector : DIBAnalizator {
        using DIBAnalizator::DIBAnalizator;
        void Pixel(int32_t x, int32_t y) override { pixels.emplace_back(x, y); }
        Pairs pixels;
    } walker(image);
    walker.Run();
    return walker.pixels;
}

TEST(ImageView, HasNoImageOverABlockThatDoesNotHoldOne) {
    using Header = BITMAPINFOHEADER;
    const struct {
        const char* what;
        void (*damage)(Header&);
    } cases[] = {
        {"rows run past the block", [](Header& h) { h.biHeight = 1000; }},
        {"size overflows 32 bits", [](Header& h) { h.biWidth = h.biHeight = 1 << 20; }},
        {"no columns", [](Header& h) { h.biWidth = 0; }},
        {"top-down", [](Header& h) { h.biHeight = -2; }},
        {"palette too long", [](Header& h) { h.biClrUsed = 0x40000000; }},
        {"unknown depth", [](Header& h) { h.biBitCount = 0; }},
        {"compressed", [](Header& h) { h.biCompression = 1; }},
    };
    for (const auto& c : cases) {
        const TRKDib page = PageFromArt({"##", "##"});
        c.damage(*page.InfoHeader());
        const TBMPScanDriver view(page.Handle());
        EXPECT_FALSE(view.HasImage()) << c.what;
        // One sum covers three calls, since each must give 0 by itself for the total to be 0.
        EXPECT_EQ(view.CountBlack(0, 0, 9, 9) + view.CountBlackPixels(0, 0, 9, 9) + view.IsBlack(0, 0), 0u);
        EXPECT_EQ(WalkedPixels(page.Handle()), Pairs()) << c.what;
    }
    EXPECT_FALSE(TBMPHandle(nullptr).HasImage());
}

TEST(ImageView, ReadsAMovableBlockWithAShortPaletteAndLeavesItUnlocked) {
    // 40 bytes of header, 8 of palette and one row of 4.
    const HGLOBAL block = AllocateGlobal(GHND, 52);
    {
        const TLockedBlock lock(block);
        // The header claims a length of 108, more than the whole block, yet the palette follows at
        // byte 40. The expected total of 52 holds only if that claim is not used.
        const BITMAPINFOHEADER header = {108, 4, 1, 1, 8, BI_RGB, 0, 0, 0, 2, 0};
        const uint8_t paletteAndRow[] = {255, 255, 255, 0, 9, 9, 9, 0, 0, 1, 0, 1};
        MemCopy(&lock.Span()[0], &header, 40);
        MemCopy(&lock.Span()[40], paletteAndRow, 12);
    }
    EXPECT_EQ(TBMPHandle(block).TotalSize(), 52u);
    EXPECT_EQ(WalkedPixels(block), (Pairs{{1, 0}, {3, 0}}));
    // The lock above ended with its scope, so a count other than 0 would come from a view or the
    // walker.
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
    GlobalFree(block);
}

TEST(Walker, ReportsWhatIsNotWhiteFromTheTopAndIgnoresPadding) {
    for (const int bits : {1, 4, 8}) {
        const TRKDib page = NoisePage(13, 5, bits);
        // Two indexes now share a colour where there are more than two entries, so the walker has
        // to judge by colour and not by index.
        page.Palette().back() = page.Palette()[1];
        Pairs expected;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 13; ++x) {
                if (ColorOf(page.Palette()[page.GetPixel(x, y)]) != kWhiteColor) expected.emplace_back(x, y);
            }
        }
        EXPECT_EQ(WalkedPixels(page.Handle()), expected) << bits;
    }
}

TEST(BitRow, FindsRunsAcrossWordsAndCutsThemToTheRange) {
    TPagePainter painter(128, 1);
    // The runs meet the borders of 32-bit words in different ways: 2 to 31 ends at one, 33 to 72
    // crosses one, and 96 to 127 fills a whole word.
    for (const auto& [left, width] : Pairs{{0, 1}, {2, 30}, {33, 40}, {96, 32}})
        painter.Rect(left, 0, width, 1);
    const auto runs = [&](int x1, int x2) {
        Pairs found;
        ForEachBlackRun(painter.Page().Bits(), x1, x2, [&](int a, int b) { found.emplace_back(a, b); });
        return found;
    };
    EXPECT_EQ(runs(0, 127), (Pairs{{0, 0}, {2, 31}, {33, 72}, {96, 127}}));
    EXPECT_EQ(runs(31, 63), (Pairs{{31, 31}, {33, 63}}));
    EXPECT_EQ(runs(40, 41), (Pairs{{40, 41}}));
    EXPECT_EQ(runs(73, 95), Pairs());
}

TEST(ScanDriver, CountsAndErasesExactlyTheClampedRectangle) {
    // The rectangles lie within a byte, on byte borders, across bytes and past all sides; {10, 0,
    // 9, 3} is reversed, and the last three miss the page.
    const RECT rects[] = {{3, 0, 5, 0},  {8, 1, 15, 2},  {7, 1, 32, 3},  {-9, -9, 99, 99},
                          {10, 0, 9, 3}, {-9, 0, -1, 3}, {40, 0, 50, 3}, {0, 4, 9, 9}};
    for (const RECT& r : rects) {
        const TRKDib page = NoisePage(37, 4);
        Art expected = ArtOf(page);
        uint32_t black = 0;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 37; ++x) {
                if (x < r.left || x > r.right || y < r.top || y > r.bottom) continue;
                // Counts the black pixel and turns it white in one step, which gives the
                // expectation for both calls below.
                black += std::exchange(expected[y][x], '.') == '#';
            }
        }
        // The count has to come first, since EraseRect changes the same block.
        EXPECT_EQ(TBMPScanDriver(page.Handle()).CountBlackPixels(r.left, r.top, r.right, r.bottom), black);
        TBMPScanWriter(page.Handle()).EraseRect(r.left, r.top, r.right, r.bottom);
        EXPECT_EQ(ArtOf(page), expected) << r.left << ".." << r.right;
    }
}

TEST(ScanDriver, SeesPaddingAsStoredAndWhiteOutside) {
    TRKDib page;
    page.Create(13, 1, 1);
    const TBMPScanDriver driver(page.Handle());
    // CountBlack takes whole bytes: columns 9 to 12 lie in the byte of columns 8 to 15, and all 8
    // of its bits are black, padding included.
    EXPECT_EQ(driver.CountBlack(9, 0, 12, 0), 8u);
    EXPECT_TRUE(driver.IsBlack(31, 0));
    TBMPScanWriter writer(page.Handle());
    // A row of 13 pixels is stored in 4 bytes, so columns up to 31 can be reached and 32 is the
    // first one outside.
    for (const auto& [x, y] : Pairs{{-1, 0}, {0, -1}, {32, 0}, {0, 1}}) {
        EXPECT_FALSE(driver.IsBlack(x, y));
        EXPECT_EQ(writer.BytePtr(x, y), nullptr);
    }
    writer.SetWhite(1, 0);
    writer.SetWhite(9, 0);
    writer.SetBlack(1, 0);
    EXPECT_EQ(ArtOf(page), Art{"#########.###"});
}

}  // namespace
