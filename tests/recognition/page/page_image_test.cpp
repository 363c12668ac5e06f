/*
 * Writes a page container to its flat image and reads it back, whole, damaged and too large. The
 * image is a header followed by characters, fonts, lines and photos, each list led by its count.
 * Fill makes a small page with known contents, and the offsets below let a test alter one field of
 * its image. Other tests cover the planar form of the characters and the small set of alternates.
 */
#include <gtest/gtest.h>

#include "recognition/page/wnd_container.h"

namespace {

template <class T>
std::vector<T> Records(const TDataSet<T>& list) {
    return {list.begin(), list.end()};
}

/// Two characters in one line, one font and one picture.
void Fill(TPG_WndContainer& container) {
    TOCRContainer& page = container.Page();
    page.text.Append({'a', -5, -4, 0x0102});
    page.text.Append({0xB3, 20, 21, 30});
    LOGFONTA font = {};
    font.lfHeight = -48;
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.lfCharSet = 238;
    SetField(font.lfFaceName, "ARIAL ce Mt black");
    page.fonts.Append(font);
    page.lines.Append({0, 1, 0, -5, 7});
    page.photos.Append({1, 2, 40000, 4});
    container.Header().spare[47] = 9;
    // CopyCodes gives no characters until the container is marked as filled.
    container.MarkFilled();
    container.UpdateImageSize();
}

constexpr size_t kFontsAt = 76 + 4 + 2 * 7, kLinesAt = kFontsAt + 4 + 50, kPhotosAt = kLinesAt + 4 + 10;

TEST(PageImage, OfANewContainerIsItsHeaderAndFourCounts) {
    Bytes expected = {0,    0, 0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0x90, 1,
                      0x90, 1, 0xE8, 3, 2, 0, 2, 0, 0, 0, 0, 0, 105};
    // The header's 76 bytes and four empty counts make 92; everything behind the listed bytes is
    // zero.
    expected.resize(92);
    EXPECT_EQ(TPG_WndContainer().WriteImage(), expected);
}

TEST(PageImage, CarriesThePageAndMendsItsFonts) {
    TPG_WndContainer saved, loaded;
    Fill(saved);
    const TCountedBlock block = saved.SaveImage();
    ASSERT_EQ(block.Size(), kPhotosAt + 4 + 8);
    EXPECT_EQ(saved.Header().imageSize, block.Size());
    // The count comes first, then five 16-bit fields with the low byte first; 0xFB, 0xFF is the
    // -5.
    EXPECT_EQ(Bytes(&block.Span()[kLinesAt], &block.Span()[kPhotosAt]),
              (Bytes{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0xFB, 0xFF, 7, 0}));

    // Pieces are not part of the image, so loading has to clear the one that was there before.
    loaded.Page().pieces.Append({});
    ASSERT_TRUE(loaded.LoadImage(block.Handle()));
    EXPECT_EQ(loaded.CharacterCount(), 2);
    EXPECT_TRUE(std::ranges::equal(BytesOf(loaded.Header()), BytesOf(saved.Header())));
    EXPECT_EQ(Records(loaded.Page().text), Records(saved.Page().text));
    EXPECT_EQ(Records(loaded.Page().lines), Records(saved.Page().lines));
    EXPECT_EQ(Records(loaded.Page().photos), Records(saved.Page().photos));
    EXPECT_EQ(loaded.Page().pieces.Count(), 0);
    // Fonts are left out of the comparisons above because loading changes them: the height turns
    // positive, the character set becomes 1 and the face name is reduced to a plain form.
    const LOGFONTA& font = *loaded.Page().fonts.Get(0);
    EXPECT_EQ(std::tuple(font.lfHeight, font.lfWeight, font.lfItalic, font.lfCharSet),
              std::tuple(48, 700, 1, 1));
    EXPECT_STREQ(font.lfFaceName, "Arial CE");

    // A null handle is not an error: it loads as an empty page.
    EXPECT_TRUE(loaded.LoadImage(HGLOBAL{}));
    EXPECT_TRUE(loaded.IsEmpty());
    EXPECT_EQ(loaded.Page().text.Count(), 0);
}

TEST(PageImage, IsRefusedWhenDamagedAndThePageStays) {
    TPG_WndContainer container;
    Fill(container);
    const Bytes image = container.WriteImage();
    // The text has characters 0 and 1 and the page has font 0 only, so each value is just outside
    // its list. Place 79 is the highest byte of the character count.
    const struct {
        const char* what;
        size_t place;
        uint8_t value;
    } cases[] = {
        {"characters past the end", 79, 0xFF},
        {"fonts past the end", kFontsAt, 2},
        {"photos past the end", kPhotosAt, 2},
        {"a line starts behind the text", kLinesAt + 4, 3},
        {"a line ends behind the text", kLinesAt + 6, 2},
        {"a line names no font", kLinesAt + 8, 1},
    };
    for (const auto& c : cases) {
        Bytes damaged = image;
        damaged[c.place] = c.value;
        EXPECT_FALSE(container.LoadImage(damaged)) << c.what;
    }
    for (size_t size = 1; size < image.size(); ++size)
        EXPECT_FALSE(container.LoadImage(ByteView(image).first(size)));
    EXPECT_FALSE(container.IsEmpty());
    // The failed loads must not have touched the page, not even in part.
    EXPECT_EQ(container.WriteImage(), image);

    container.Page().lines.Append(*container.Page().lines.Get(0));
    EXPECT_FALSE(TPG_WndContainer::IsSoundImage(container.WriteImage())) << "two lines share their text";

    container.Page().lines.Clear();
    // The loop adds 65,537 lines. Each ends before it begins, so they share no text and only their
    // number is at fault.
    for (int i = 0; i <= 1 << 16; ++i) container.Page().lines.Append({0, -1, 0, 0, 0});
    EXPECT_FALSE(TPG_WndContainer::IsSoundImage(container.WriteImage())) << "more lines than a page can have";
}

TEST(PageImage, HoldsAPageOnlyWhenItsLinesComeBackAsTheyWere) {
    // Line ends are stored in 16 bits: 65,535 is the largest that survives, and 65,536 would come
    // back as 0.
    const struct {
        const char* what;
        std::vector<TLineHandle> lines;
        bool fits;
    } cases[] = {
        {"65,536 characters", {{0, 32767, 0, 0, 0}, {32768, 65535, 0, 0, 50}}, true},
        {"a line that ends past character 65,535", {{0, 32767, 0, 0, 0}, {32768, 65536, 0, 0, 50}}, false},
        {"a line that begins past it",
         {{0, 32767, 0, 0, 0}, {32768, 65535, 0, 0, 50}, {65536, 65536, 0, 0, 100}},
         false},
    };
    for (const auto& c : cases) {
        TPG_WndContainer container, loaded;
        Fill(container);
        TOCRContainer& page = container.Page();
        page.lines.Clear();
        while (page.text.Count() <= c.lines.back().last) page.text.Append({'l', 0, 0, 1});
        for (const TLineHandle& line : c.lines) page.lines.Append(line);

        EXPECT_EQ(container.FitsImage(), c.fits) << c.what;
        // FitsImage must foretell this round trip, whether it fails by a refusal or by changed
        // lines.
        const bool same = loaded.LoadImage(container.WriteImage()) &&
                          Records(loaded.Page().lines) == Records(container.Page().lines);
        EXPECT_EQ(same, c.fits) << c.what;
    }
}

TEST(PageImage, HasAPlanarFormOfTheCharacters) {
    TPG_WndContainer from, to;
    Fill(from);
    const Bytes planar = from.WriteCharsPlanar();
    EXPECT_EQ(to.ReadCharsPlanar(ByteView(planar).first(planar.size() - 1)), 0u);
    // The result is the number of bytes read, a count and two characters of 7 bytes; a block one
    // byte short gives 0.
    EXPECT_EQ(to.ReadCharsPlanar(planar), 2 * 7 + 4u);
    EXPECT_EQ(Records(to.Page().text), Records(from.Page().text));

    char codes[3] = {};
    EXPECT_EQ(to.CopyCodes(codes), codes) << "not yet marked as filled";
    EXPECT_EQ(from.CopyCodes(codes), codes + 2);
    EXPECT_STREQ(codes, "a\xB3");
}

TEST(CharAlternate, HoldsUpToSixDifferentCharacters) {
    TCharAlternate set, more;
    for (const char character : std::string_view("ab a~c")) set.Add(character);
    for (const char character : std::string_view("cdefg")) more.Add(character);
    // The space, the tilde and the second 'a' are not taken, so the first set is "abc". Then 'c'
    // is a duplicate, 'd', 'e' and 'f' fill the six places, and 'g' is dropped.
    set.AddAll(more);
    EXPECT_EQ(set.View(), "abcdef");
    set.Remove('b');
    EXPECT_EQ(set.View(), "acdef");
    // Removing closes the gap and clears the place left over at the end.
    EXPECT_EQ(set.characters[5], 0);
}

}  // namespace
