/*
 * Describes the font classes to the rest of the program: as Windows fonts, as the scale and place
 * of a font that would fill a given glyph box, and as the characters that can be exchanged for one
 * another. The faces come from one table indexed by font class, and GetMaskLogFont only replaces
 * the size of what GetClassLogFont builds from it. Nothing here keeps state.
 */
#include "recognition/glyphs/font_classes.h"

#include "foundation/code_page.h"
#include "recognition/glyphs/glyph_metrics.h"

namespace {

struct TFace {
    std::string_view name;
    LONG weight;
    bool italic;
    BYTE pitchAndFamily;
};

constexpr BYTE kRomanFamily = 18, kSansFamily = 28;
constexpr BYTE kStrokePrecision = 3, kStrokeClipping = 2, kDraftQuality = 1;
// Negative, so that GDI matches it to the height of the characters and not of the cell.
constexpr LONG kNominalHeight = -48;

// The order is that of the font classes. The row at kNoFont serves every class that is not
// trained.
constexpr TFace kFaces[] = {
    {"Times New Roman CE", FW_NORMAL, false, kRomanFamily},
    {"Arial CE", FW_BOLD, false, kSansFamily},
    {"Times New Roman CE", FW_NORMAL, true, kRomanFamily},
    {"Arial CE", FW_BOLD, true, kSansFamily},
    {"", FW_NORMAL, false, kRomanFamily},
};

/// The partner of the character in a string of pairs; empty when it is in none.
std::string_view PartnerIn(std::string_view pairs, char character) {
    const size_t place = pairs.find(character);
    // Flipping the lowest bit leads from either half of a pair to the other: in "CcPp", 'p' at 3
    // gives 'P' at 2. The string must therefore consist of whole pairs.
    return place == std::string_view::npos ? std::string_view() : pairs.substr(place ^ 1, 1);
}

}  // namespace

LOGFONTA GetClassLogFont(int32_t fontClass) {
    // An untrained class is mapped to kNoFont first, which keeps the index inside the table.
    const TFace& face = kFaces[IsTrainedFont(fontClass) ? fontClass : kNoFont];
    LOGFONTA font = {};
    font.lfHeight = kNominalHeight;
    font.lfWeight = face.weight;
    font.lfItalic = face.italic;
    font.lfCharSet = EASTEUROPE_CHARSET;
    font.lfOutPrecision = kStrokePrecision;
    font.lfClipPrecision = kStrokeClipping;
    font.lfQuality = kDraftQuality;
    font.lfPitchAndFamily = face.pitchAndFamily;
    SetField(font.lfFaceName, face.name);
    return font;
}

LOGFONTA GetMaskLogFont(const TFontMask& font) {
    LOGFONTA sized = GetClassLogFont(font.fontClass);
    sized.lfHeight = font.height;
    sized.lfWidth = font.width;
    return sized;
}

// Works back from the box of a glyph to its font. If the metric is 40 units high and the box 20
// pixels, a left bearing of 6 units becomes 3 pixels. The metric's height and width are divisors
// and must not be 0.
TFontPlacement GlyphFontPlacement(int32_t fontClass, char character, const TPixelBox& box) {
    const TGlyphMetric metric = GlyphMetricOf(fontClass, character);
    // The left bearing takes the vertical scale too: the width of a narrow glyph tells very little.
    const auto toPixels = [&](int32_t units) { return box.Height() * units / (metric.bottom - metric.top); };
    return {.fontHeight = toPixels(kCellHeight),
            .fontWidth = box.Width() * kMeanCellWidth / (metric.right - metric.left),
            .originX = box.x1 - toPixels(metric.left),
            .originY = box.y1 - toPixels(metric.top)};
}

// The relation is not symmetric: '8' offers 's', but 's' offers only 'S'. The views point into
// string literals and stay valid.
std::string_view CaseVariants(int32_t fontClass, char character) {
    switch (character) {
        case '0':
        case 'O': return "o0";
        case 'o': return "O0";
        case '8': return "s";
        case 'U':
        case 'u': return fontClass == 0 || fontClass == 1 ? PartnerIn("Uu", character) : "";
        case 'J':
        case 'j': return fontClass == 3 ? PartnerIn("Jj", character) : "";
        default: return PartnerIn("CcPpSsVvWwXxZzŚśŹźŻżĆćÓó"_cp, character);
    }
}

std::optional<char> ZeroOhSwap(char character) {
    if (character == '0') return 'O';
    if (character == 'O') return '0';
    return std::nullopt;
}
