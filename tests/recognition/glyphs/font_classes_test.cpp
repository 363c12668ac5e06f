/*
 * Checks what follows from a font class and a character: the cell that a glyph's box implies, the
 * look-alikes of the other case, and the widths of measured text.
 */
#include "recognition/glyphs/font_classes.h"

#include <gtest/gtest.h>

#include "foundation/code_page.h"
#include "recognition/glyphs/text_meter.h"

namespace {

TEST(FontClasses, AGlyphImpliesItsFontAndItsCell) {
    const struct {
        int32_t fontClass;
        char character;
        TPixelBox box;
        TFontPlacement placement;
    } cases[] = {
        {0, 'x', {100, 200, 124, 224}, {60, 19, 100, 176}},
        {kNoFont, 'x', {100, 200, 124, 224}, {60, 19, 100, 176}},
        {kUnknownFont, 'x', {100, 200, 124, 224}, {60, 19, 100, 176}},
        {3, '#', {100, 200, 112, 238}, {60, 12, 100, 190}},
        {2, 'f', {100, 200, 119, 226}, {31, 12, 105, 195}},
        {1, U'ą'_cp, {100, 200, 154, 282}, {120, 48, 98, 162}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlyphFontPlacement(c.fontClass, c.character, c.box), c.placement) << "case " << &c - cases;
}

// The answer leaves out the character asked about, and is empty where the face keeps the two cases
// apart.
TEST(FontClasses, CaseVariantsDependOnTheFace) {
    EXPECT_EQ(CaseVariants(0, 'o'), "O0");
    EXPECT_EQ(CaseVariants(0, 'w'), "W");
    EXPECT_EQ(CaseVariants(2, U'Ź'_cp), "ź"_cp);
    EXPECT_EQ(CaseVariants(1, 'U'), "u");
    EXPECT_EQ(CaseVariants(2, 'U'), "");
    EXPECT_EQ(CaseVariants(3, 'j'), "J");
    EXPECT_EQ(CaseVariants(1, 'j'), "");
    EXPECT_EQ(CaseVariants(0, 'a'), "");
}

TEST(TextMeter, FollowsTheLettersAndTheFontAskedFor) {
    TTextMeter meter;
    const std::vector<int32_t> small = meter.PrefixWidths("łWi"_cp, {0, 30, 12});
    const std::vector<int32_t> large = meter.PrefixWidths("łWi"_cp, {0, 60, 24});
    ASSERT_EQ(small.size(), 3u);
    EXPECT_GT(small[0], 0);
    // Widths are running totals, so differences give single letters: here 'W' against twice the
    // 'i'.
    EXPECT_GT(small[1] - small[0], 2 * (small[2] - small[1]));
    // The tolerance allows for rounding in each of the widths.
    EXPECT_NEAR(large.back(), 2 * small.back(), 4);
}

}  // namespace
