#include "foundation/text_font.h"

#include <map>
#include <string>
#include <tuple>

#include "foundation/bytes.h"

namespace {

/// How often a to z, and the space, occur in a thousand characters: TrueType's own weights for the mean
/// width.
constexpr int kLetterWeights[] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                  56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
constexpr int kSpaceWeight = 166;

/// Large enough that whole pixels measure a face to half a percent.
constexpr LONG kMeasuringHeight = -500;

/// The width that the face declares, in parts of its mean width.
double DeclaredWidthRatio(LOGFONTA font) {
    font.lfHeight = kMeasuringHeight;
    font.lfWidth = font.lfEscapement = font.lfOrientation = 0;
    const TOwnedFont large(CreateFontIndirectA(&font));
    const TOwnedDC dc(CreateCompatibleDC(nullptr));
    const TSelection selection(dc.Get(), large.Get());

    TEXTMETRICW metrics;
    INT widths['z' - ' ' + 1];
    if (!GetTextMetricsW(dc.Get(), &metrics) || !GetCharWidth32W(dc.Get(), ' ', 'z', widths)) return 1;
    int sum = kSpaceWeight * widths[0];
    for (int i = 0; i < 26; ++i) sum += kLetterWeights[i] * widths['a' - ' ' + i];
    return sum > 0 ? 1000.0 * metrics.tmAveCharWidth / sum : 1;
}

}  // namespace

TOwnedFont CreateTextFont(LOGFONTA font) {
    if (font.lfWidth > 0 && font.lfWidth <= INT16_MAX) {
        static std::map<std::tuple<std::string, LONG, BYTE, BYTE>, double> ratios;
        const auto [known, isNew] = ratios.try_emplace(
            {std::string(TextOfField(font.lfFaceName)), font.lfWeight, font.lfItalic, font.lfPitchAndFamily});
        if (isNew) known->second = DeclaredWidthRatio(font);
        font.lfWidth = static_cast<LONG>(font.lfWidth * known->second + 0.5);
    }
    return TOwnedFont(CreateFontIndirectA(&font));
}
