/*
 * Checks ThickenMono, which blackens pixels that have enough black around them, and
 * BinarizePalette, which turns a palette image into a 1-bit one. The first is compared with a slow
 * model that counts pixel by pixel, the second with rows worked out by hand.
 */
#include "imaging/filters/bilevel_filters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/imaging/noise_page.h"
#include "tests/support/host_bitmaps.h"
#include "tests/support/page_painter.h"

namespace {

// The window is three columns wide and reaches `reach` rows up and down. Its centre counts twice,
// so the sum goes up to 10 with three rows and 16 with five. Rows within reach of the top or
// bottom stay white, as do column 0 and the columns after lastCentre.
Art ThickenedPixelByPixel(const Art& source, int threshold, int reach, int lastCentre) {
    const int width = static_cast<int>(source[0].size()), height = static_cast<int>(source.size());
    Art result(height, std::string(width, '.'));
    for (int y = reach; y < height - reach; ++y) {
        for (int x = 1; x <= lastCentre; ++x) {
            int sum = source[y][x] == '#';
            for (int row = y - reach; row <= y + reach; ++row) {
                // At the last column substr gives two characters, so what lies beyond the right
                // edge counts as white.
                sum += std::ranges::count(source[row].substr(x - 1, 3), '#');
            }
            if (sum > threshold) result[y][x] = '#';
        }
    }
    return result;
}

TEST(Thicken, BlackensCentresWithMoreBlackAroundThanTheThreshold) {
    const struct {
        int width;
        bool startFlag;
        int lastCentre;
    } rows[] = {{32, false, 31}, {34, false, 32}, {35, false, 34}, {35, true, 32}, {2, false, 0}};
    for (const auto& c : rows) {
        for (const bool fiveRows : {false, true}) {
            // At -300 each centre turns black even on white ground, and at 300 none does.
            for (const int threshold : {-300, 0, 4, 8, 300}) {
                TRKDib source = NoisePage(c.width, 12), result;
                ThickenMono(source, threshold, fiveRows, c.startFlag, result);
                EXPECT_EQ(ArtOf(result),
                          ThickenedPixelByPixel(ArtOf(source), threshold, 1 + fiveRows, c.lastCentre))
                    << c.width << " wide, threshold " << threshold;
            }
        }
    }
}

// The pixel in the middle has three black pixels above and three below, 6 against a threshold of
// 5; its neighbours reach 4. The two corners were black in the destination beforehand and must
// stay so.
TEST(Thicken, OnlyAddsToADestinationOfTheSameSize) {
    TRKDib source = PageFromArt({".###.", ".....", ".###."});
    TRKDib destination = PageFromArt({"#....", ".....", "....#"});
    ThickenMono(source, 5, false, false, destination);
    EXPECT_EQ(ArtOf(destination), (Art{"#....", "..#..", "....#"}));
}

// Paper comes out as '.'. Index 17 fills three pixels of ten in the first case and becomes the
// paper, so even 200 and 255 turn black. Two of ten do not suffice, and the palette is then split
// in half: 127 is black and 128 is paper.
TEST(Binarize, TakesADominantIndexForPaperOrElseTheUpperHalfOfThePalette) {
    const struct {
        const char* what;
        int bits;
        uint32_t colors, important;
        Bytes row;
        const char* expected;
    } cases[] = {
        {"dominant", 8, 256, 0, {17, 200, 17, 3, 17, 255, 0, 1, 2, 4}, ".#.#.#####"},
        {"a fifth is not enough", 8, 256, 0, {17, 17, 127, 128, 255, 0, 1, 2, 3, 4}, "###..#####"},
        {"lower index wins a tie", 4, 16, 0, {0x93, 0x93, 0x93, 0x01, 0x24}, "#.#.#.####"},
        {"short palette", 8, 10, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "#####....."},
        {"ten important in a full palette", 8, 256, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "##########"},
        {"mostly black", 1, 2, 0, {0x81, 0x40}, "#......#.#"},
    };
    for (const auto& c : cases) {
        TRKDib image = PaletteRow(c.bits, c.colors, c.important, c.row);
        ASSERT_FALSE(image.IsEmpty()) << c.what;
        // Source and destination are the same image, so the conversion must also work in place.
        BinarizePalette(image, image);
        EXPECT_TRUE(image.IsMono());
        EXPECT_EQ(ArtOf(image), Art{c.expected}) << c.what;
    }
}

}  // namespace
