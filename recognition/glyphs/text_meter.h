// TTextMeter: how wide a text comes out in a font of the page. The library asks Windows; the native build,
// which has no fonts, estimates from the glyph metrics.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "recognition/glyphs/font_classes.h"

class TTextMeter {
public:
    TTextMeter();
    ~TTextMeter();

    /// Element i is the width of the first i + 1 characters. All are 0 when the text cannot be measured.
    std::vector<int32_t> PrefixWidths(std::string_view text, const TFontMask& font);

private:
    /// Making a font costs more than measuring a whole line in it, so it is kept from word to word.
    struct TLastFont;
    std::unique_ptr<TLastFont> last_;
};
