/*
 * Draws and scales small pictures and compares the outcome as rows of text, in which '#' is black
 * and '.' is white. Drawn runs a drawing on a black one-bit bitmap and reads it back through
 * TRKDib, so a pixel that the drawing never touches comes out as '#'. The scaling tests change the
 * image itself and compare it with a picture, a size or an 8-bit copy of the same pixels.
 */
#include <gtest/gtest.h>

#include "foundation/gdi_handles.h"
#include "tests/support/page_painter.h"

namespace {

/// What the drawing leaves on a canvas that was black.
Art Drawn(int width, int height, const std::function<void(HDC)>& draw) {
    const TOwnedDC dc(CreateCompatibleDC(nullptr));
    const TOwnedBitmap bitmap(CreateBitmap(width, height, 1, 1, nullptr));
    {
        // The selection has to end before the bitmap is read back, since GDI calls such as
        // GetDIBits need a bitmap that is not selected into a device context.
        const TSelection selected(dc.Get(), bitmap.Get());
        PatBlt(dc.Get(), 0, 0, width, height, BLACKNESS);
        draw(dc.Get());
    }
    TRKDib canvas;
    canvas.FromBitmap(bitmap.Get());
    return ArtOf(canvas);
}

TEST(DibDrawing, DrawsBlackRunsAsLines) {
    const TRKDib page = PageFromArt({"##.#..##", ".#....#.", "..####..", "#......#"});
    const struct {
        const char* what;
        RECT destination, source;
        Art expected;
    } cases[] = {
        {"whole; the last column is not reached",
         {0, 0, 7, 3},
         {},
         {"##.#..#.", ".#....#.", "..####..", "#......."}},
        {"enlarged part", {0, 0, 7, 3}, {1, 1, 4, 2}, {"##......", "##......", "..######", "..######"}},
        {"reduced; thin runs survive", {0, 0, 3, 1}, {}, {"##..", ".##."}},
        {"source reaches outside", {0, 0, 5, 3}, {-2, 2, 3, 5}, {"....#.", "..#...", "......", "......"}},
    };
    for (const auto& c : cases) {
        const auto draw = [&](HDC dc) { page.Draw(dc, c.destination, c.source, true); };
        // Destination edges are inclusive, so a right edge of 7 needs a canvas 8 wide.
        EXPECT_EQ(Drawn(c.destination.right + 1, c.destination.bottom + 1, draw), c.expected) << c.what;
    }
    // Only rows 1 and 2 lie in the band; rows 0 and 3 keep the black of the canvas.
    const auto drawBand = [&](HDC dc) { page.DrawClearRect(dc, {0, 0, 7, 3}, {}, true, {0, 1, 7, 2}); };
    EXPECT_EQ(Drawn(8, 4, drawBand), (Art{"########", ".#....#.", "..####..", "########"}));
}

TEST(DibDrawing, CountsTheSourceRowsOfAColourImageFromTheTop) {
    TRKDib image;
    image.Create(3, 5, 8);
    *image.PixelPtr(0, 0) = *image.PixelPtr(1, 1) = *image.PixelPtr(2, 2) = 1;
    // Counted from the bottom, rows 1 and 2 of the five would show "##." and "###" instead.
    const auto draw = [&](HDC dc) { image.Draw(dc, {0, 0, 2, 1}, {0, 1, 2, 2}, false); };
    EXPECT_EQ(Drawn(3, 2, draw), (Art{"#.#", "##."}));
}

TEST(DibDrawing, ScalesByTheInverseOfTheFactor) {
    const int handlesBefore = gdiHandlesHeld;
    TRKDib page = PageFromArt({"##....", "##....", "..##..", "..##.."});
    const Art half = {"#..", ".#."};
    // The page is not rebuilt between rounds: 2.0 halves it, and 0.0 and 1000.0 must then leave it
    // as it is.
    for (const double factor : {2.0, 0.0, 1000.0}) {
        page.Scale(factor);
        EXPECT_EQ(ArtOf(page), half) << factor;
    }
    page.Scale(0.5);
    EXPECT_EQ(ArtOf(page), (Art{"##....", "##....", "..##..", "..##.."}));
    EXPECT_EQ(ColorOf(page.Palette()[1]), kWhiteColor);
    EXPECT_EQ(gdiHandlesHeld, handlesBefore);
}

TEST(DibDrawing, EnlargesNoImageBeyondThePageSide) {
    // 32,735 / 0.999 is 32,767.77.
    const struct {
        int32_t width, height, scaled;
    } cases[] = {{32'735, 1, 32'767}, {32'736, 1, 32'736}, {1, 32'735, 32'767}, {1, 32'736, 32'736}};
    // 32,736 / 0.999 is 32,768.77, one past the largest side, so that image keeps its size.
    for (const auto& c : cases) {
        TRKDib image;
        ASSERT_TRUE(image.CreateWhite(c.width, c.height));
        image.Scale(0.999);
        EXPECT_EQ(std::max(image.Width(), image.Height()), c.scaled) << c.width << " x " << c.height;
    }
}

TEST(DibDrawing, ReducesA1BitImageAsStretchBltDoes) {
    TPagePainter painter(203, 101);
    for (int i = 0; i < 300; ++i) painter.Rect(i * 37 % 203, i * 11 % 101, 1 + i % 3, 1);
    for (const double factor : {1.0, 1.3, 2.0, 2.5, 4.0}) {
        TRKDib mono, colour;
        mono.CopyFromHandle(painter.Handle());
        colour.Create(203, 101, 8);
        for (int y = 0; y < 101; ++y) {
            for (int x = 0; x < 203; ++x) *colour.PixelPtr(x, y) = mono.GetPixel(x, y);
        }
        mono.Scale(factor);
        colour.Scale(factor);
        EXPECT_TRUE(ArtOf(mono) == ArtOf(colour)) << factor;
    }
}

}  // namespace
