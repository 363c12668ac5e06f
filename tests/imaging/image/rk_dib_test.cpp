/*
 * Checks how TRKDib loads, saves, copies, crops, trims, turns and judges bitmaps. Most of the
 * input is built byte by byte, with TBmpFile or a TByteWriter, written to a temporary folder and
 * loaded, so that a header can claim something that the bytes behind it do not bear out. Whatever
 * form a file has, the loaded image is expected in one form of its own: in a two-colour image the
 * lighter colour is entry 1, and a palette shorter than the pixel depth allows is held at full
 * length, with its count kept apart. Failures are injected or provoked to check that the image,
 * the old file and the count of allocated bytes end up as they should.
 */
#include "imaging/image/rk_dib.h"

#include <gtest/gtest.h>

#include "foundation/byte_writer.h"
#include "tests/imaging/noise_page.h"
#include "tests/support/bmp_entries.h"
#include "tests/support/host_bitmaps.h"
#include "tests/support/injected_fault.h"
#include "tests/support/message_log.h"
#include "tests/support/page_painter.h"
#include "tests/support/temp_folder.h"

namespace {

// Three columns by two rows without symmetry, so a picture that is mirrored, upside down or
// inverted does not compare equal.
const Art kPicture = {"#..", ".##"};

/// kPicture as a BMP file, in the ways in which programs write one.
struct TBmpFile {
    // The defaults describe a valid file of 70 bytes: 14 of file header, 40 of info header, 8 of
    // palette and two rows of 4. Each test case changes only the fields it is about.
    uint16_t signature = kBmpSignature;
    uint32_t headerSize = 40;
    // A negative height means that the top row is stored first.
    int32_t height = 2;
    uint16_t bits = 1;
    uint32_t compression = BI_RGB;
    // Only the count in the header changes with this field; two palette entries are written
    // whatever it says.
    uint32_t colors = 2;
    bool whiteFirst = false;
    // Bytes between the palette and the rows, which nothing but the offset in the file header
    // tells of.
    uint32_t gap = 0;
    // Bytes cut off the end of the finished file.
    size_t missing = 0;

    // The headers carry the sizes as given, but the filler written for them is capped at 124 and
    // 100 bytes. A headerSize of 0x7FFFFFFF or a gap of 0xFFFFFF00 therefore makes a small file
    // that claims far more than it holds.
    Bytes Build() const {
        TByteWriter out;
        out.Write(BITMAPFILEHEADER{signature, 0, 0, 0, 14 + headerSize + 8 + gap});
        out.Write(BITMAPINFOHEADER{headerSize, 3, height, 1, bits, compression, 0, 11811, 7874, colors, 0});
        out.Put(Bytes(std::min(headerSize, 124u) - 40, 0x55));
        out.Array(whiteFirst ? std::array{0xFFFFFFu, 0u} : std::array{0u, 0xFFFFFFu});
        out.Put(Bytes(std::min(gap, 100u), 0x55));
        // A BMP with a positive height stores its bottom row first, hence row 1 before row 0.
        for (const int y : height < 0 ? std::array{0, 1} : std::array{1, 0}) {
            // Three pixels of at most 8 bits fit into 4 bytes, the multiple to which BMP rows are
            // padded.
            Bytes row(4);
            for (int x = 0; x < 3 && bits <= 8; ++x) {
                // The leftmost pixel takes the highest bits. At 4 bits, pixel 1 goes to byte 0
                // with shift 0 and pixel 2 to byte 1 with shift 4. The value is 1 for white, or
                // for black when white is the first entry.
                row[x * bits / 8] |= ((kPicture[y][x] == '#') == whiteFirst) << (8 - bits - x * bits % 8);
            }
            out.Put(row);
        }
        return {out.View().begin(), out.View().end() - missing};
    }
};

TEST(Dib, BringsEveryFormOfBmpToItsOwn) {
    const TTempFolder folder;
    const std::pair<const char*, TBmpFile> cases[] = {
        {"plain", {}},
        {"palette count left out", {.colors = 0}},
        {"white first", {.whiteFirst = true}},
        {"long header", {.headerSize = 124}},
        {"gap", {.gap = 6}},
        {"top-down", {.height = -2}},
        {"short palette", {.bits = 8}},
        {"short palette told by the offset alone", {.bits = 4, .colors = 0}},
    };
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        TRKDib image;
        ASSERT_TRUE(image.LoadBmp(folder.Write("a.bmp", file.Build())));
        EXPECT_EQ(ArtOf(image), kPicture);
        EXPECT_EQ(ColorOf(image.Palette()[1]), kWhiteColor);
        // The two resolutions differ, so a mix-up of the axes would show.
        EXPECT_EQ(image.InfoHeader()->biYPelsPerMeter, 7874);
        // In the 4-bit case the header gives no count, and the two entries follow from the 8 bytes
        // between the info header and the offset of the rows.
        EXPECT_EQ(image.ColorCount(), 2u);
        EXPECT_TRUE(HasOwnForm(ParsePackedDib(image.Packed()).value()));
        // A packed bitmap has no file header whose offset could tell of a gap or a short palette,
        // so only files whose info header says it all go on to the other two ways in.
        if (file.gap != 0 || file.colors == 0) continue;

        TRKDib attached, copied;
        // The block still begins with the file header; 14 is where the info header starts.
        attached.AttachBlock(TCountedBlock::CopyOf(file.Build()), 14);
        copied.CopyFromHandle(TCountedBlock::CopyOf(ByteView(file.Build()).subspan(14)).Handle());
        EXPECT_EQ(BytesOfPage(attached), BytesOfPage(image));
        EXPECT_EQ(BytesOfPage(copied), BytesOfPage(image));
    }
}

TEST(Dib, StaysEmptyForADamagedOrForeignBitmap) {
    const TTempFolder folder;
    // Taken before the first image exists and compared at the end, so a block that a refused load
    // fails to release is noticed.
    const uint32_t bytesBefore = CountedBytes();
    const std::pair<const char*, TBmpFile> cases[] = {
        {"signature", {.signature = 0x4949}},
        {"header runs past the file", {.headerSize = 0x7FFFFFFF}},
        {"lowest height", {.height = INT32_MIN}},
        {"true colour", {.bits = 24}},
        {"compressed", {.bits = 8, .compression = 1}},
        {"rows beyond the file", {.gap = 0xFFFFFF00}},
        {"last row cut", {.missing = 1}},
        {"empty", {.missing = 70}},
    };
    for (const auto& [what, file] : cases) {
        // The image starts out filled, because a failed load must also drop what was there before.
        TRKDib image = PageFromArt(kPicture);
        EXPECT_FALSE(image.LoadBmp(folder.Write("a.bmp", file.Build()))) << what;
        EXPECT_TRUE(image.IsEmpty()) << what;
    }
    TRKDib image;
    EXPECT_FALSE(image.LoadBmp(folder.Path("missing.bmp")));
    EXPECT_FALSE(image.CopyFromHandle(nullptr));
    // At 4 bytes an entry, 0x40000001 entries take 0x100000004 bytes, which is only 4 when cut to
    // 32 bits.
    EXPECT_FALSE(image.AttachBlock(TCountedBlock::CopyOf(TBmpFile{.colors = 0x40000001}.Build()), 14));
    // The offset lies far beyond the end of the small block, and the refused block must still be
    // released, or the count below would not match.
    EXPECT_FALSE(image.AttachBlock(PageFromArt(kPicture).Detach(), 1000));
    EXPECT_EQ(CountedBytes(), bytesBefore);
}

TEST(Dib, RefusesABmpLargerThanAPageCanBeBeforeTakingMemory) {
    const TTempFolder folder;
    const struct {
        int32_t width, height;
        bool loads;
    } cases[] = {{kMaxPageSide, 1, true},      {1, kMaxPageSide, true},      {1, -kMaxPageSide, true},
                 {kMaxPageSide + 1, 1, false}, {1, kMaxPageSide + 1, false}, {1, -kMaxPageSide - 1, false}};
    for (const auto& c : cases) {
        const std::string path = folder.Write("a.bmp", BmpFileOf(HostDib(c.width, c.height, 1, 0)));
        TRKDib image = PageFromArt(kPicture);
        if (c.loads) {
            EXPECT_TRUE(image.LoadBmp(path)) << c.width << " x " << c.height;
            // A top-down file has a negative height, but the loaded image reports it as positive.
            EXPECT_EQ(std::pair(image.Width(), image.Height()), std::pair(c.width, std::abs(c.height)));
        } else {
            // The very first allocation is set to fail, so a false result stands for a load that
            // turned the size down before it asked for memory.
            EXPECT_FALSE(RunWithFault(FaultPoint::Allocation, 0, [&] { image.LoadBmp(path); }))
                << c.width << " x " << c.height;
            EXPECT_TRUE(image.IsEmpty());
        }
    }
}

TEST(Dib, KeepsTheLengthOfAShortPaletteBesideItsBytes) {
    const TTempFolder folder;
    TRKDib image;
    ASSERT_TRUE(image.LoadBmp(folder.Write("short.bmp", TBmpFile{.bits = 8}.Build())));
    ASSERT_TRUE(image.SaveBmp(folder.Path("saved.bmp")));
    TByteWriter expected;
    expected.Write(BITMAPFILEHEADER{kBmpSignature, 14 + 40 + 8 + 8, 0, 0, 14 + 40 + 8});
    expected.Write(BITMAPINFOHEADER{40, 3, 2, 1, 8, BI_RGB, 8, 11811, 7874, 2, 0});
    // The file gets just the two entries in use, although the image holds all 256 in memory: the
    // rows start at 40 + 1024 there, but right behind the 8 palette bytes in the file.
    expected.Put(image.Packed().subspan(40, 8));
    expected.Put(image.Packed().subspan(40 + 1024));
    EXPECT_EQ(folder.Read("saved.bmp"), expected.Release());

    TRKDib copy, part, bytes;
    ASSERT_TRUE(copy.CopyFrom(image));
    ASSERT_TRUE(part.CropFrom(image, 1, 0, 2, 1));
    ASSERT_TRUE(bytes.CopyFromBytes(image.Packed()));
    // CopyFrom and CropFrom take the short count over from the source image. CopyFromBytes sees
    // only the packed bytes, with their full palette, and so arrives at 256.
    EXPECT_EQ(std::tuple(image.ColorCount(), copy.ColorCount(), part.ColorCount(), bytes.ColorCount()),
              std::tuple(2u, 2u, 2u, 256u));
    ASSERT_TRUE(bytes.SaveBmp(folder.Path("full.bmp")));
    const Bytes full = folder.Read("full.bmp");
    EXPECT_EQ(Bytes(full.begin() + 14, full.end()), BytesOfPage(bytes)) << "a full palette, as it is held";
}

TEST(Dib, WritesAPaletteEntryForEveryValueThatItsPixelsTake) {
    const TTempFolder folder;
    // Rows of pixels, from the top, behind a palette whose first entry is white and the others black.
    const struct {
        const char* what;
        int32_t bits;
        uint32_t colors;
        std::vector<std::vector<uint8_t>> rows;
        // The number of entries expected in the saved file: the count that was read, or the
        // highest pixel value plus one if that is more. A pixel of 7 behind two entries makes it
        // 8.
        uint32_t written;
    } cases[] = {
        {"one entry of a 1-bit image, which is read as white on black", 1, 1, {{0, 1, 1, 0}}, 2},
        {"a short palette that reaches every pixel", 8, 2, {{0, 1, 1, 0}}, 2},
        {"a short palette that a pixel points past", 8, 2, {{0, 1, 7, 0}}, 8},
        {"a short palette that a pixel of the top row points past", 8, 2, {{0, 9, 0, 0}, {0, 1, 1, 0}}, 10},
        {"four bits, a pixel past a short palette", 4, 3, {{0, 2, 15, 1}}, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto width = static_cast<int32_t>(c.rows[0].size());
        const auto height = static_cast<int32_t>(c.rows.size());
        TByteWriter image;
        image.Write(BITMAPINFOHEADER{40, width, height, 1, WORD(c.bits), BI_RGB, 0, 0, 0, c.colors, 0});
        for (uint32_t i = 0; i < c.colors; ++i) image.Write(i == 0 ? RGBQUAD{255, 255, 255, 0} : RGBQUAD{});
        // Rows are listed from the top but stored from the bottom, so the stray 9 of the top row
        // comes last in the file and is found only if the search covers all rows.
        for (auto indexes = c.rows.rbegin(); indexes != c.rows.rend(); ++indexes) {
            Bytes row(RowBytes(width, c.bits));
            for (int32_t x = 0; x < width; ++x)
                row[x * c.bits / 8] |= (*indexes)[x] << (8 - c.bits - x * c.bits % 8);
            image.Put(row);
        }
        TRKDib read, again;
        ASSERT_TRUE(read.LoadBmp(folder.Write("a.bmp", BmpFileOf(image.View()))));
        ASSERT_TRUE(read.SaveBmp(folder.Path("saved.bmp")));
        const Bytes saved = folder.Read("saved.bmp");
        EXPECT_TRUE(EveryPixelHasAnEntry(saved));
        const ByteView entries = read.Packed().subspan(40, 4 * c.written);
        EXPECT_TRUE(std::ranges::equal(ByteView(saved).subspan(14 + 40, entries.size()), entries))
            << "the entries as they are held";
        ASSERT_TRUE(again.LoadBmp(folder.Path("saved.bmp")));
        EXPECT_EQ(again.ColorCount(), c.written);
        // The shorter palette in the file must lose nothing: once loaded again, the image has the
        // same bytes as before, full palette included.
        EXPECT_TRUE(std::ranges::equal(again.Packed(), read.Packed()));
    }
}

TEST(Dib, GivesABilevelPaletteOfOneEntryTheOppositeColour) {
    const TTempFolder folder;
    const struct {
        const char* what;
        RGBQUAD entry;
        Art read;
        // The palette after loading, darker entry first. The missing colour is the complement of
        // the given one, as 255 - 200 = 55 for light grey. Where the given entry is the lighter,
        // it moves to index 1 and the pixels are inverted to match.
        std::array<RGBQUAD, 2> held;
    } cases[] = {
        {"white, so white on black", {255, 255, 255, 0}, {".##"}, {{{0, 0, 0, 0}, {255, 255, 255, 0}}}},
        {"black", {0, 0, 0, 0}, {"#.."}, {{{0, 0, 0, 0}, {255, 255, 255, 0}}}},
        {"light grey", {200, 200, 200, 0}, {".##"}, {{{55, 55, 55, 0}, {200, 200, 200, 0}}}},
    };
    for (const auto& c : cases) {
        TByteWriter image;
        image.Write(BITMAPINFOHEADER{40, 3, 1, 1, 1, BI_RGB, 0, 0, 0, 1, 0});
        image.Write(c.entry);
        // The three pixels are 0, 1, 1; the 0 has the colour of the entry in the file, the 1s the
        // colour that has to be supplied.
        image.Put(Bytes{0b0110'0000, 0, 0, 0});
        TRKDib read;
        ASSERT_TRUE(read.LoadBmp(folder.Write("a.bmp", BmpFileOf(image.View())))) << c.what;
        EXPECT_EQ(ArtOf(read), c.read) << c.what;
        EXPECT_TRUE(std::ranges::equal(ByteView(read.Packed()).subspan(40, 8), BytesOf(c.held))) << c.what;
    }
}

TEST(Dib, SavesABmpAndKeepsTheOldFileWhenItCannot) {
    const TTempFolder folder;
    const std::string path = folder.Path("a.bmp");
    const TRKDib image = NoisePage(8, 8);
    ASSERT_TRUE(image.SaveBmp(path));
    TByteWriter expected;
    // The file size is 14 + 40 + 8 + 8 rows of 4 bytes = 94, and the rows start at 14 + 40 + 8 =
    // 62.
    expected.Put(Bytes{'B', 'M', 94, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0});
    expected.Put(image.Duplicate().Span());

    EXPECT_FALSE(TRKDib().SaveBmp(path));
    const TInjectedFault fault(FaultPoint::Write, 1);
    // This page differs in size from the saved one, so a file that was replaced even in part would
    // not compare equal.
    EXPECT_FALSE(NoisePage(9, 9).SaveBmp(path));
    EXPECT_EQ(folder.Read("a.bmp"), expected.Release());
}

TEST(Dib, CropsAtAnyColumnAndClampsOnAllSides) {
    for (const int bits : {1, 4, 8}) {
        const TRKDib source = NoisePage(32, 6, bits);
        // Marks entry 1 to show that the palette comes along with the crop. A 1-bit image gets
        // full red there instead of the mark.
        source.Palette()[1].rgbRed = bits == 1 ? 255 : 7;
        // Both edges of a crop are inclusive. {-5, -5, 8, 2} is clamped to columns 0 to 8 and rows
        // 0 to 2, a part of 9 by 3, and {13, 5, 99, 99} to columns 13 to 31 of the last row. Left
        // edges of 3 and 13 start inside a byte at 1 and 4 bits, so the pixels have to be shifted.
        for (const RECT& r : {RECT{3, 1, 20, 4}, RECT{-5, -5, 8, 2}, RECT{13, 5, 99, 99}}) {
            TRKDib part;
            ASSERT_TRUE(part.CropFrom(source, r.left, r.top, r.right, r.bottom));
            const int left = std::max<int>(r.left, 0), top = std::max<int>(r.top, 0);
            ASSERT_EQ(part.Width(), std::min<int>(r.right, 31) - left + 1);
            ASSERT_EQ(part.Height(), std::min<int>(r.bottom, 5) - top + 1);
            EXPECT_EQ(ColorOf(part.Palette()[1]), ColorOf(source.Palette()[1]));
            for (int y = 0; y < part.Height(); ++y) {
                for (int x = 0; x < part.Width(); ++x) {
                    ASSERT_EQ(part.GetPixel(x, y), source.GetPixel(left + x, top + y)) << bits;
                }
            }
        }
        // Column 32 is one past the last, so nothing is left to crop.
        EXPECT_FALSE(TRKDib().CropFrom(source, 32, 0, 40, 3));
    }
}

TEST(Dib, CutsEmptyBordersAndNoInk) {
    const struct {
        const char* what;
        int width;
        RECT ink;
        // In the first case the left edge moves from 20 down to the byte boundary 16 and the right
        // one from 99 to 104, which makes 89 columns; rows 10 to 54 make 45. In the second, 195 +
        // 5 would pass the last column, 199, so no margin is kept and columns 16 to 195 make 180.
        SIZE size;
    } cases[] = {
        {"left in whole bytes, 5 kept right and below", 200, {20, 10, 99, 49}, {89, 45}},
        {"no room for a margin", 200, {20, 10, 195, 95}, {180, 86}},
        {"ink only in the last, partial byte", 203, {201, 10, 202, 49}, {3, 45}},
        {"all white", 200, {0, 0, -1, -1}, {200, 100}},
    };
    for (const auto& c : cases) {
        TPagePainter painter(c.width, 100);
        painter.Rect(c.ink.left, c.ink.top, c.ink.right - c.ink.left + 1, c.ink.bottom - c.ink.top + 1);
        TRKDib page = painter.Take();
        const int64_t ink = CountBlack(page);
        page.CutEmptyBorders();
        EXPECT_EQ(page.Width(), c.size.cx) << c.what;
        EXPECT_EQ(page.Height(), c.size.cy) << c.what;
        EXPECT_EQ(CountBlack(page), ink) << c.what;
        EXPECT_EQ(page.InfoHeader()->biXPelsPerMeter, 11811) << c.what;
    }
}

TEST(Dib, KeepsItsImageWhenATrimRunsOutOfMemory) {
    TRKDib page = PageFromArt(kPicture);
    TMessageLog log;
    // Armed only after the page exists, as building the page needs memory too.
    const TInjectedFault fault(FaultPoint::Allocation);
    page.Trim(1, 0, 0, 0);
    EXPECT_EQ(ArtOf(page), kPicture);
}

TEST(Dib, TurnsAQuarterAnticlockwise) {
    const TRKDib source = NoisePage(21, 10);
    source.InfoHeader()->biXPelsPerMeter = 8000;
    TRKDib turned;
    source.Rotate90(turned);
    Art expected(21, std::string(10, '.'));
    for (int y = 0; y < 10; ++y) {
        // Column x becomes row 20 - x and row y becomes column y, so the top right pixel (20, 0)
        // lands at the top left. The horizontal resolution turns into the vertical one in the same
        // way.
        for (int x = 0; x < 21; ++x) expected[20 - x][y] = source.GetPixel(x, y) ? '.' : '#';
    }
    EXPECT_EQ(ArtOf(turned), expected);
    EXPECT_EQ(turned.InfoHeader()->biYPelsPerMeter, 8000);
}

// RGBQUAD lists blue, green, red and a reserved byte, so red is the third number.
constexpr RGBQUAD kBlack = {0, 0, 0, 0}, kDarkGrey = {64, 64, 64, 0}, kGrey = {128, 128, 128, 0},
                  kWhite = {255, 255, 255, 0}, kGreen = {0, 255, 0, 0}, kRed = {0, 0, 255, 0};

TEST(Dib, IsANegativeOnlyWhenMoreThanHalfOfAllPixelsHaveTheDarkerOfTwoColours) {
    // '#' is index 0 and '.' index 1, so the two colours given here decide which of the signs is
    // the darker.
    const auto page = [](const Art& art, RGBQUAD first = kBlack, RGBQUAD second = kWhite) {
        TRKDib image = PageFromArt(art);
        image.Palette()[0] = first;
        image.Palette()[1] = second;
        return image;
    };
    const struct {
        const char* what;
        TRKDib page;
        bool negative;
        COLORREF background;
    } cases[] = {
        {"black in the last partial byte tips it", page({"###.....###"}), true, 0},
        {"less than half black", page({"####......."}), false, kWhiteColor},
        {"white, narrower than a byte", page({"......."}), false, kWhiteColor},
        {"exactly half black", page({"#####....."}), false, kWhiteColor},
        {"one more black pixel", page({"######...."}), true, 0},
        {"a palette image", NoisePage(8, 8, 4), false, kWhiteColor},
        {"grey and black, a tie", page({"#####....."}, kGrey, kBlack), false, ColorOf(kGrey)},
        {"grey and black, mostly black", page({"####......"}, kGrey, kBlack), true, 0},
        {"grey and black, mostly grey", page({"######...."}, kGrey, kBlack), false, ColorOf(kGrey)},
        {"black and grey, a tie", page({"#####....."}, kBlack, kGrey), false, ColorOf(kGrey)},
        {"black and grey, mostly black", page({"######...."}, kBlack, kGrey), true, 0},
        {"two greys, mostly the darker", page({"######...."}, kDarkGrey, kGrey), true, ColorOf(kDarkGrey)},
        {"red is darker than green", page({"####......"}, kGreen, kRed), true, ColorOf(kRed)},
        {"black twice", page({"######...."}, kBlack, kBlack), false, 0},
        {"black twice, the other way", page({"####......"}, kBlack, kBlack), false, 0},
        {"white twice", page({"######...."}, kWhite, kWhite), false, kWhiteColor},
    };
    for (const auto& c : cases) {
        // A tie counts as not negative, and the lighter colour is then the background. In
        // "###.....###", 6 of 11 pixels are black, but only if the last, partial byte is counted
        // without its padding. Two equal colours have no darker one, so they never make a
        // negative.
        EXPECT_EQ(c.page.IsNegative(), c.negative) << c.what;
        EXPECT_EQ(c.page.BackgroundColor(), c.background) << c.what;
    }
}

TEST(Dib, FindsTheWhiteBoxAroundAPoint) {
    const auto boxAt = [](const TRKDib& page, int x, int y) {
        const RECT box = page.FindWhiteBox(x, y);
        return std::array<int, 4>{box.left, box.top, box.right, box.bottom};
    };
    TPagePainter painter(100, 60);
    // On a blank page the box stays 3 columns away from either side but takes in the first and
    // last rows.
    EXPECT_EQ(boxAt(painter.Page(), 0, 0), (std::array{3, 0, 96, 59}));
    painter.Frame(10, 20, 61, 21);
    // The frame covers columns 10 to 70 and rows 20 to 40. The box keeps 3 columns clear of its
    // sides, 13 to 67, while its top and bottom are the rows of the frame lines. Halfway between
    // the edges lies (40, 30).
    EXPECT_EQ(boxAt(painter.Page(), 13, 38), (std::array{13, 20, 67, 40}));
    const POINT centre = painter.Page().CentreInWhite(13, 38);
    EXPECT_EQ(std::pair(centre.x, centre.y), std::pair(40L, 30L));
}

}  // namespace
