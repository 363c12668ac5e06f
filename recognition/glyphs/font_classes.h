// The four type faces that the recognisers are trained for, and what the box of a glyph tells of its font.
//
// A font class is a plain number, since it indexes the trained files: 0 roman, 1 bold sans, 2 italic,
// 3 bold italic sans.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/records/data_set.h"
#include "recognition/glyphs/pixel_box.h"

constexpr int32_t kFontClasses = 4;
/// Text that fits none of the four faces.
constexpr int32_t kNoFont = 4;
/// A glyph that no font class has recognised yet.
constexpr int32_t kUnknownFont = -1;

constexpr bool IsTrainedFont(int32_t fontClass) {
    return fontClass >= 0 && fontClass < kFontClasses;
}

/// One font of the page. The height is that of the character cell and the width the mean one, in pixels.
struct TFontMask {
    int32_t fontClass = kNoFont;
    int32_t height = 0, width = 0;
    bool operator==(const TFontMask&) const = default;
};

/// The fonts of one page, shared by all its text boxes; a line's font index points into it.
class TFontList : public TDataSet<TFontMask> {};

/// The face of a font class, 48 pixels high. Any but the four trained classes has an empty face name.
LOGFONTA GetClassLogFont(int32_t fontClass);
/// The same in the size of the mask.
LOGFONTA GetMaskLogFont(const TFontMask& font);

/// The font size that a glyph implies, and the top left corner of its character cell.
struct TFontPlacement {
    int32_t fontHeight = 0, fontWidth = 0;
    int32_t originX = 0, originY = 0;
    bool operator==(const TFontPlacement&) const = default;
};

/// Any but the four trained classes is measured as class 0.
TFontPlacement GlyphFontPlacement(int32_t fontClass, char character, const TPixelBox& box);

/// The characters, at most two, that have this one's shape in the font class and another size or meaning.
std::string_view CaseVariants(int32_t fontClass, char character);

/// 'O' for '0' and '0' for 'O'.
std::optional<char> ZeroOhSwap(char character);
