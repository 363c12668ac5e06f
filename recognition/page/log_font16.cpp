/*
 * Converts fonts between the Windows structure and the packed 50-byte record, and adjusts a page's
 * font for display. Numbers are cut to 16 bits on the way in and widened on the way back, so a
 * height of -16 returns as 16.
 */
#include "recognition/page/log_font16.h"

#include <cstdlib>

#include "foundation/bytes.h"
#include "foundation/code_page.h"

TLogFont16 LogFontToLogFont16(const LOGFONTA& font) {
    // Widened first, because the lowest 32-bit value has no positive counterpart of that size.
    TLogFont16 stored = {
        .height = static_cast<uint16_t>(std::abs(int64_t{font.lfHeight})),
        .width = static_cast<uint16_t>(std::abs(int64_t{font.lfWidth})),
        .escapement = static_cast<uint16_t>(font.lfEscapement),
        .orientation = static_cast<uint16_t>(font.lfOrientation),
        .weight = static_cast<uint16_t>(font.lfWeight),
        .italic = font.lfItalic,
        .underline = font.lfUnderline,
        .strikeOut = font.lfStrikeOut,
        .charSet = font.lfCharSet,
        .outPrecision = font.lfOutPrecision,
        .clipPrecision = font.lfClipPrecision,
        .quality = font.lfQuality,
        .pitchAndFamily = font.lfPitchAndFamily,
        .faceName = {},
    };
    SetField(stored.faceName, TextOfField(font.lfFaceName));
    return stored;
}

LOGFONTA LogFont16ToLogFont(const TLogFont16& stored) {
    LOGFONTA font = {
        .lfHeight = stored.height,
        .lfWidth = stored.width,
        .lfEscapement = stored.escapement,
        .lfOrientation = stored.orientation,
        .lfWeight = stored.weight,
        .lfItalic = stored.italic,
        .lfUnderline = stored.underline,
        .lfStrikeOut = stored.strikeOut,
        .lfCharSet = stored.charSet,
        .lfOutPrecision = stored.outPrecision,
        .lfClipPrecision = stored.clipPrecision,
        .lfQuality = stored.quality,
        .lfPitchAndFamily = stored.pitchAndFamily,
        .lfFaceName = {},
    };
    SetField(font.lfFaceName, TextOfField(stored.faceName));
    return font;
}

// Just one face name is replaced, whatever its case, but the character set is overwritten for
// every font. The value 1 is `DEFAULT_CHARSET`, which leaves the choice to the system's locale.
void NormalisePageFont(LOGFONTA& font) {
    constexpr BYTE kDefaultCharSet = 1;
    if (EqualIgnoringCase(TextOfField(font.lfFaceName), "arial ce mt black"))
        SetField(font.lfFaceName, "Arial CE");
    font.lfCharSet = kDefaultCharSet;
}
