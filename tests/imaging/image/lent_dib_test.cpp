// A lent image is drawn where it lies just as the page image made of its bytes would be drawn.
#include <gtest/gtest.h>

#include "foundation/byte_writer.h"
#include "imaging/image/lent_dib.h"
#include "tests/support/canvas.h"
#include "tests/support/host_bitmaps.h"
#include "tests/support/page_painter.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);

/// How another program may have stored the same image.
struct TForm {
    bool topDown = false;
    /// A 1-bit image whose palette is turned round, so that its set bits are black.
    bool setIsBlack = false;
    /// Palette entries; -1 for the full palette.
    int32_t colors = -1;
    // Bytes added to biSize and written between the header and the palette, so that the palette
    // has to be found through biSize.
    uint32_t headerExtra = 0;
    // Written to biPlanes as it is; an image with 0 there must still load and be drawn.
    WORD planes = 1;
};

// Writes the image as a packed DIB: header, filler, palette and rows. The form changes how the
// picture is stored and, unless it shortens the palette, not what it shows.
Bytes Stored(const TRKDib& image, const TForm& form) {
    BITMAPINFOHEADER header = *image.InfoHeader();
    const auto colors = static_cast<uint32_t>(form.colors < 0 ? image.Palette().size() : form.colors);
    header.biSize += form.headerExtra;
    header.biClrUsed = colors;
    header.biPlanes = form.planes;
    // A negative height marks a DIB whose rows run from the top down.
    if (form.topDown) header.biHeight = -header.biHeight;
    TByteWriter out;
    out.Write(header);
    out.Put(Bytes(form.headerExtra, 0x55));
    // Turning the palette round suits two entries. With `colors` at 1 the single entry written is
    // entry 1, the white one.
    for (uint32_t i = 0; i < colors; ++i) out.Write(image.Palette()[form.setIsBlack ? 1 - i : i]);
    for (int32_t row = 0; row < image.Height(); ++row) {
        // Rows go out from the bottom up unless the form is top-down. Inverting the bits along
        // with the palette keeps the picture the same.
        const uint8_t* bits = image.RowPtr(form.topDown ? row : image.Height() - 1 - row);
        for (int32_t i = 0; i < image.Stride(); ++i) out.Write<uint8_t>(form.setIsBlack ? ~bits[i] : bits[i]);
    }
    return out.Release();
}

/// Four colours in diagonal stripes.
TRKDib ColourImage(int32_t bits) {
    // Entries 0 and 1 keep the colours that Create gave them; entry 2 becomes red and entry 3
    // green, as an RGBQUAD starts with blue.
    TRKDib image;
    image.Create(8, 4, bits);
    image.Palette()[2] = {0, 0, 255, 0};
    image.Palette()[3] = {0, 255, 0, 0};
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            // At 4 bits the even column lies in the high half of a byte that it shares with the
            // next one, hence the OR. Pixel (2, 1) has index 3 and is stored as 0x30 in the second
            // byte of its row.
            const int32_t shift = bits == 4 && x % 2 == 0 ? 4 : 0;
            *image.PixelPtr(x, y) |= static_cast<uint8_t>((x + y) % 4 << shift);
        }
    }
    return image;
}

// Draws the same bytes twice, through a page image copied from them and through the lent image,
// and compares the whole canvases, so a stray pixel outside the destination counts too.
TEST(LentDib, IsDrawnAsThePageImageOfItsBytes) {
    const TRKDib mono = PageFromArt({"##.#..##", ".#....#.", "..####..", "#......#"});
    TRKDib greys = PageFromArt({"##.#..##", ".#....#.", "..####..", "#......#"});
    greys.Palette()[0] = {40, 20, 20, 0};
    greys.Palette()[1] = {230, 230, 230, 0};
    const TRKDib colour = ColourImage(8), nibbles = ColourImage(4);
    const struct {
        const char* what;
        const TRKDib& image;
        TForm form;
    } cases[] = {
        {"1 bit, as the library stores it", mono, {}},
        {"1 bit, top-down", mono, {.topDown = true}},
        {"1 bit, set bits black", mono, {.setIsBlack = true}},
        {"1 bit, a longer header", mono, {.headerExtra = 12}},
        {"1 bit, the lighter of two greys first", greys, {.setIsBlack = true}},
        {"1 bit, one white entry", mono, {.setIsBlack = true, .colors = 1}},
        {"8 bits, as the library stores it", colour, {}},
        {"8 bits, top-down", colour, {.topDown = true}},
        {"8 bits, a short palette", colour, {.colors = 3}},
        {"8 bits, a longer header", colour, {.headerExtra = 12}},
        {"8 bits, no planes", colour, {.planes = 0}},
        {"4 bits, as the library stores it", nibbles, {}},
        {"4 bits, no planes", nibbles, {.planes = 0}},
    };
    // An empty source stands for the whole image; the other one starts past the first column.
    const RECT sources[] = {{}, {1, 0, 4, 1}};
    for (const auto& c : cases) {
        const Bytes bytes = Stored(c.image, c.form);
        TRKDib page;
        ASSERT_TRUE(page.CopyFromBytes(bytes)) << c.what;
        const TLentDib lent(bytes);
        ASSERT_TRUE(lent.HasImage()) << c.what;
        for (const RECT& source : sources) {
            for (const TMonoReach reach : {TMonoReach::BeforeLastColumn, TMonoReach::ToLastColumn}) {
                TCanvas expected(20, 12, RGB(0, 0, 0)), drawn(20, 12, RGB(0, 0, 0));
                page.Draw(expected.DC(), {2, 1, 17, 9}, source, true, reach);
                lent.Draw(drawn.DC(), {2, 1, 17, 9}, source, true, reach);
                EXPECT_TRUE(drawn == expected) << c.what << ", from column " << source.left;
            }
        }
    }
}

/// How a device maps the plane onto its pixels, put in place where its pixel (0, 0) is `origin`.
using TMapping = void (*)(HDC dc, POINT origin);

// DrawnPart passes an origin that is zero or negative, which moves the wanted part of the drawing
// to the corner of its small canvas.
void AsItIs(HDC dc, POINT origin) {
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

/// Up is up, as in the metric mapping modes.
void Mirrored(HDC dc, POINT origin) {
    // The mapping mode has to be set first, because GDI ignores the extents in the fixed modes
    // such as MM_TEXT.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    SetViewportExtEx(dc, 1, -1, nullptr);
    // Row 0 of the plane lands on pixel row 19, the last of the 20 that the whole drawing has, and
    // row 15 on pixel row 4.
    SetViewportOrgEx(dc, origin.x, origin.y + 19, nullptr);
}

/// Ten units of the plane to a pixel.
void Shrunk(HDC dc, POINT origin) {
    // The destination {30, 20, 220, 150} comes to the same pixels as {3, 2, 22, 15} does without a
    // mapping.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 10, 10, nullptr);
    SetViewportExtEx(dc, 1, 1, nullptr);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

/// A sheet printed across.
void TurnedAQuarter(HDC dc, POINT origin) {
    // SetWorldTransform fails unless the advanced graphics mode is on.
    SetGraphicsMode(dc, GM_ADVANCED);
    // Sends (x, y) to (29 - y, x), so the corner (1, 2) of the destination lands on (27, 1),
    // within the 30 by 20 canvas.
    const XFORM turn = {0, 1, -1, 0, 29, 0};
    SetWorldTransform(dc, &turn);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

void TurnedASlant(HDC dc, POINT origin) {
    SetGraphicsMode(dc, GM_ADVANCED);
    // A turn of 30 degrees, moved so that the destination used with it stays within the canvas.
    const XFORM turn = {0.866f, 0.5f, -0.5f, 0.866f, 10, -2};
    SetWorldTransform(dc, &turn);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

/// Drawn into the part of the device that `shown` gives, of a red canvas, with a black pen `pen` units wide.
TCanvas DrawnPart(const TLentDib& image, const RECT& destination, const RECT& shown, int pen = 1,
                  TMapping mapping = AsItIs) {
    TCanvas canvas(shown.right - shown.left, shown.bottom - shown.top, kRed);
    mapping(canvas.DC(), {-shown.left, -shown.top});
    const TOwnedPen wide(CreatePen(PS_SOLID, pen, kBlack));
    // Declared after the pen and therefore destroyed before it; a GDI pen must not be deleted
    // while it is selected.
    const TSelection selected(canvas.DC(), wide.Get());
    image.Draw(canvas.DC(), destination, {}, true);
    return canvas;
}

// Draws the whole picture once on a canvas of 30 by 20, then each part on a canvas of its own
// size, and expects the part to equal the same area of the whole. What a device shows must not
// affect how the visible pixels come out.
TEST(LentDib, ShowsInAnyPartOfTheDeviceWhatTheWholeDrawingShowsThere) {
    const Bytes mono = Stored(PageFromArt({"##.#..##", ".#....#.", "..####..", "#......#"}), {});
    const Bytes colour = Stored(ColourImage(8), {});
    // Its lines reach past the rows of their runs.
    constexpr int kWidePen = 5;
    const struct {
        const char* what;
        TMapping mapping;
        RECT destination;
        int pen;
    } devices[] = {
        {"as it is", AsItIs, {3, 2, 22, 15}, kWidePen},
        {"mirrored", Mirrored, {3, 2, 22, 15}, kWidePen},
        {"shrunk", Shrunk, {30, 20, 220, 150}, 1},
        {"turned a quarter", TurnedAQuarter, {1, 2, 18, 15}, kWidePen},
        {"turned a slant", TurnedASlant, {3, 2, 16, 12}, 1},
    };
    const RECT parts[] = {{0, 0, 8, 6}, {5, 7, 30, 9}, {0, 9, 30, 11}, {11, 3, 13, 20}, {0, 15, 30, 20}};
    for (const auto& device : devices) {
        for (const Bytes* bytes : {&mono, &colour}) {
            const TLentDib image(*bytes);
            const TCanvas whole =
                DrawnPart(image, device.destination, {0, 0, 30, 20}, device.pen, device.mapping);
            // Without this check, two drawings that left the canvas empty would agree.
            EXPECT_GT(whole.Count(kBlack), 0) << device.what;
            for (const RECT& part : parts) {
                const TCanvas drawn = DrawnPart(image, device.destination, part, device.pen, device.mapping);
                int differing = 0;
                for (int y = part.top; y < part.bottom; ++y) {
                    for (int x = part.left; x < part.right; ++x)
                        differing += drawn.At(x - part.left, y - part.top) != whole.At(x, y);
                }
                EXPECT_EQ(differing, 0) << device.what << ", at " << part.left << ", " << part.top
                                        << (bytes == &mono ? ", 1 bit" : ", 8 bits");
            }
        }
    }
}

constexpr int32_t kBand = 1000;

/// 2 pixels thick, and `length` long across or down, in stretches of kBand pixels, black and white in turn.
Bytes Banded(int32_t bits, bool across, int32_t length) {
    const int32_t width = across ? length : 2, height = across ? 2 : length;
    Bytes image = HostDib(width, height, bits, 0);
    const int32_t stride = RowBytes(width, bits);
    uint8_t* rows = image.data() + kDibHeaderSize + sizeof(RGBQUAD) * PaletteEntryCount(bits);
    for (int32_t y = 0; y < height; ++y) {
        // Rows are stored from the bottom up, so row 0 is the last in memory. The offset is worked
        // out in 64 bits.
        uint8_t* row = rows + int64_t{height - 1 - y} * stride;
        for (int32_t x = 0; x < width; ++x) {
            // Even bands keep index 0 and odd ones get index 1: pixels 0 to 999 are left as they
            // are, and 1000 to 1999 are set.
            if ((across ? x : y) / kBand % 2 == 0) continue;
            const int32_t firstBit = x * bits;
            // Sets the lowest bit of the pixel, wherever that lies in its byte. At 1 bit, pixel
            // 1003 is bit 0x10 of byte 125; at 4 bits, pixel 1000 is 0x10 of byte 500 and pixel
            // 1001 is 0x01 of the same byte.
            row[firstBit / 8] |= static_cast<uint8_t>(1 << (8 - bits - firstBit % 8));
        }
    }
    return image;
}

TEST(LentDib, ShowsThePartThatTheDeviceShowsOfAnImageTooLongForGDI) {
    constexpr int kShown = 300;
    for (const int32_t length : {46341, kMaxImageSide}) {
        for (const int32_t bits : {1, 4, 8}) {
            for (const bool across : {true, false}) {
                const Bytes bytes = Banded(bits, across, length);
                const TLentDib image(bytes);
                // A pixel longer, as a bare image is printed at the device's own resolution.
                const RECT destination = across ? RECT{0, 0, length, 2} : RECT{0, 0, 2, length};
                // Centres the part on the last band edge of the image. For a length of 46341 that
                // is 46000, so device pixels 45850 to 46149 are shown, with white before the edge
                // and black after it.
                const int32_t from = length / kBand * kBand - kShown / 2;
                // Three pixels across the band, since the destination is one pixel larger than the
                // image in that direction as well.
                const RECT part = across ? RECT{from, 0, from + kShown, 3} : RECT{0, from, 3, from + kShown};
                const TCanvas drawn = DrawnPart(image, destination, part);
                // Where along the image each device pixel lies, and the colour of the band there.
                const auto expected = [&](int32_t at) {
                    // Scales `length` image pixels to `length + 1` device pixels, in 64 bits
                    // because the product can outgrow 32. With a length of 46341, device pixel
                    // 46000 still shows image pixel 45999, and 46001 is the first to show 46000.
                    const auto pixel = static_cast<int32_t>(int64_t{at} * length / (length + 1));
                    // Beyond the destination the red of the canvas must be left untouched.
                    if (at > length) return kRed;
                    return pixel / kBand % 2 ? kWhite : kBlack;
                };
                int differing = 0;
                for (int32_t i = 0; i < kShown; ++i) {
                    const int32_t at = from + i;
                    // Next to a change of colour the result hangs on how the scaling rounds, so a
                    // pixel whose two neighbours should differ is not compared.
                    if (expected(at - 1) != expected(at + 1)) continue;
                    // Reads along the middle one of the three rows or columns.
                    differing += (across ? drawn.At(i, 1) : drawn.At(1, i)) != expected(at);
                }
                EXPECT_EQ(differing, 0) << length << (across ? " across, " : " down, ") << bits << " bits";
            }
        }
    }
}

}  // namespace
