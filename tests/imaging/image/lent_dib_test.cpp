// A lent image is drawn where it lies just as the page image made of its bytes would be drawn.
#include <gtest/gtest.h>

#include "foundation/byte_writer.h"
#include "imaging/image/lent_dib.h"
#include "tests/support/canvas.h"
#include "tests/support/page_painter.h"

namespace {

/// How another program may have stored the same image.
struct TForm {
    bool topDown = false;
    /// A 1-bit image whose palette is turned round, so that its set bits are black.
    bool setIsBlack = false;
    /// Palette entries; -1 for the full palette.
    int32_t colors = -1;
    uint32_t headerExtra = 0;
    WORD planes = 1;
};

Bytes Stored(const TRKDib& image, const TForm& form) {
    BITMAPINFOHEADER header = *image.InfoHeader();
    const auto colors = static_cast<uint32_t>(form.colors < 0 ? image.Palette().size() : form.colors);
    header.biSize += form.headerExtra;
    header.biClrUsed = colors;
    header.biPlanes = form.planes;
    if (form.topDown) header.biHeight = -header.biHeight;
    TByteWriter out;
    out.Write(header);
    out.Put(Bytes(form.headerExtra, 0x55));
    for (uint32_t i = 0; i < colors; ++i) out.Write(image.Palette()[form.setIsBlack ? 1 - i : i]);
    for (int32_t row = 0; row < image.Height(); ++row) {
        const uint8_t* bits = image.RowPtr(form.topDown ? row : image.Height() - 1 - row);
        for (int32_t i = 0; i < image.Stride(); ++i) out.Write<uint8_t>(form.setIsBlack ? ~bits[i] : bits[i]);
    }
    return out.Release();
}

/// Four colours in diagonal stripes.
TRKDib ColourImage(int32_t bits) {
    TRKDib image;
    image.Create(8, 4, bits);
    image.Palette()[2] = {0, 0, 255, 0};
    image.Palette()[3] = {0, 255, 0, 0};
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            const int32_t shift = bits == 4 && x % 2 == 0 ? 4 : 0;
            *image.PixelPtr(x, y) |= static_cast<uint8_t>((x + y) % 4 << shift);
        }
    }
    return image;
}

TEST(LentDib, IsDrawnAsThePageImageOfItsBytes) {
    const TRKDib mono = PageFromArt({"##.#..##", ".#....#.", "..####..", "#......#"});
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
        {"8 bits, as the library stores it", colour, {}},
        {"8 bits, top-down", colour, {.topDown = true}},
        {"8 bits, a short palette", colour, {.colors = 3}},
        {"8 bits, a longer header", colour, {.headerExtra = 12}},
        {"8 bits, no planes", colour, {.planes = 0}},
        {"4 bits, as the library stores it", nibbles, {}},
        {"4 bits, no planes", nibbles, {.planes = 0}},
    };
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

}  // namespace
