/*
 * Measures text with GDI in a memory context, whose font stays selected until a call asks for a
 * different mask.
 */
#include "foundation/code_page.h"
#include "recognition/glyphs/text_context.h"
#include "recognition/glyphs/text_meter.h"

struct TTextMeter::TLastFont {
    explicit TLastFont(const TFontMask& wanted) : mask(wanted), font(GetMaskLogFont(wanted)) {
        dc.SelectFont(font);
    }

    TFontMask mask;
    TRKFont font;
    // Declared after font, so it is destroyed first, and its destructor deselects the font before
    // that goes.
    TRKDC dc;
};

TTextMeter::TTextMeter() = default;
TTextMeter::~TTextMeter() = default;

std::vector<int32_t> TTextMeter::PrefixWidths(std::string_view text, const TFontMask& font) {
    if (!last_ || last_->mask != font) last_ = std::make_unique<TLastFont>(font);
    const std::wstring wide = ToWide(text);
    std::vector<int32_t> widths(wide.size());
    SIZE whole;
    GetTextExtentExPointW(last_->dc.Get(), wide.data(), static_cast<int>(wide.size()), 0, nullptr,
                          widths.data(), &whole);
    return widths;
}
