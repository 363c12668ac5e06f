/*
 * Measures text through GDI and rebuilds a recognised line as a string. Text is made wide before
 * it is measured, and the widths depend on the font in the context, so CharWidthInFont and
 * GetLineText select theirs first. GetLineText then turns the gaps between characters into spaces.
 */
#include "docpane/view/text_measure.h"

#include <algorithm>

#include "docpane/storage/coordinates.h"
#include "foundation/code_page.h"
#include "recognition/page/ocr_container.h"

namespace {

/// Print sets words a little closer than the font's own space would.
constexpr double kSpaceShare = 0.8;

}  // namespace

SIZE GetTextSize(HDC dc, std::string_view text) {
    const std::wstring wide = ToWide(text);
    SIZE size = {};
    if (!wide.empty()) GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &size);
    return size;
}

int32_t TextWidth(HDC dc, std::string_view text) {
    return GetTextSize(dc, text).cx;
}

int32_t TextHeight(HDC dc, std::string_view text) {
    return GetTextSize(dc, text).cy;
}

int32_t CharWidthInFont(char character, const LOGFONTA& font, HDC dc) {
    if (!dc) {
        // Calls itself once more with the screen context; without one the width is 0.
        const TClientDC screen(nullptr);
        return screen.Get() ? CharWidthInFont(character, font, screen.Get()) : 0;
    }
    const TFontInUse inUse(dc, font);
    return TextWidth(dc, {&character, 1});
}

std::string GetLineText(const TOCRContainer& page, int32_t lineIndex, bool singleSpaces) {
    const TLineHandle* line = page.lines.Get(lineIndex);
    const LOGFONTA* font = line ? page.fonts.Get(line->font) : nullptr;
    if (!font) return {};
    const TClientDC screen(nullptr);
    // The font is not scaled, so its widths can be compared with the characters' origins.
    const TFontInUse inUse(screen.Get(), *font);
    const int32_t space = Truncate(kSpaceShare * TextWidth(screen.Get(), " "));

    std::string text;
    int32_t end = 0;
    for (int32_t i = line->first; i <= line->last && page.text.Get(i); ++i) {
        const TCharData& character = *page.text.Get(i);
        const int32_t gap = character.origin - end;
        if (!text.empty() && gap >= std::max(space, 1)) {
            // With a space of 5, a gap of 4 adds nothing and a gap of 17 adds three spaces. A
            // space of 0 adds one, which also avoids dividing by zero.
            text.append(singleSpaces || space == 0 ? 1 : gap / space, ' ');
        }
        text += static_cast<char>(character.code);
        end = character.origin + TextWidth(screen.Get(), {&text.back(), 1});
    }
    return text;
}

std::string EverySecondCharacter(std::string_view text) {
    std::string kept;
    for (size_t i = 0; i < text.size(); i += 2) kept += text[i];
    return kept;
}
