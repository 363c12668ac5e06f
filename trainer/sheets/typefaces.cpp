/*
 * Chooses font files from a fixed table of families. PickTypeface draws one at random for a font
 * class, settling design and slant from the class, then weight by chance, then the family by its
 * share. TypefaceFile looks one up by name and style instead. Both build the path from the font
 * root, the family's stem and the style's ending, and both pass over a family whose ending for
 * that style is null.
 */
#include "trainer/sheets/typefaces.h"

#include <array>
#include <string_view>
#include <vector>

#include "recognition/glyphs/font_classes.h"

namespace {

enum Design { Serif, Sans };

/// The endings of a family's file names: regular, bold, italic, bold italic. Null where it has no such style.
using TStyles = std::array<const char*, 4>;

struct TFamily {
    Design design;
    /// How often it is printed, against the others of its design.
    int32_t share;
    /// Below PG_FONT_ROOT, up to where the styles' names differ.
    const char* stem;
    // An initialiser with fewer than four endings leaves the rest null, so a family listed with
    // two has only regular and bold.
    TStyles styles;
};

constexpr TStyles kTrueType = {"Regular.ttf", "Bold.ttf", "Italic.ttf", "BoldItalic.ttf"};
constexpr TStyles kOpenType = {"regular.otf", "bold.otf", "italic.otf", "bolditalic.otf"};
constexpr TStyles kDejaVuSans = {".ttf", "-Bold.ttf", "-Oblique.ttf", "-BoldOblique.ttf"};

// A macro, so that the literal after it joins on when compiled: with "termes-" the stem ends in
// "texgyretermes-", the name that TypefaceFile compares.
#define TEX_GYRE "texmf/fonts/opentype/public/tex-gyre/texgyre"

/// Most offices print in a cut of one of the first two designs of each group, hence their shares.
constexpr TFamily kFamilies[] = {
    {Serif, 5, "fonts/truetype/liberation2/LiberationSerif-", kTrueType},
    {Serif, 4, TEX_GYRE "termes-", kOpenType},
    {Serif, 2, TEX_GYRE "pagella-", kOpenType},
    {Serif, 2, TEX_GYRE "schola-", kOpenType},
    {Serif, 1, TEX_GYRE "bonum-", kOpenType},
    {Serif, 1, TEX_GYRE "cursor-", kOpenType},
    {Serif, 1, "texmf/fonts/opentype/public/lm/lmroman10-", kOpenType},
    {Serif, 1, "fonts/truetype/crosextra/Caladea-", kTrueType},
    {Serif, 1, "fonts/truetype/charis/CharisSIL-", kTrueType},
    {Serif, 1, "fonts/truetype/dejavu/DejaVuSerif", {".ttf", "-Bold.ttf", "-Italic.ttf", "-BoldItalic.ttf"}},
    {Serif, 1, "fonts/truetype/paratype/PTF", {"55F.ttf", "75F.ttf", "56F.ttf", "76F.ttf"}},
    {Serif, 2, "fonts/opentype/linux-libertine/LinLibertine_", {"R.otf", "RB.otf", "RI.otf", "RBI.otf"}},
    {Serif, 2, "fonts/opentype/ebgaramond/EBGaramond", {"12-Regular.otf", "08-Regular.otf", "12-Italic.otf"}},
    {Serif,
     1,
     "fonts/truetype/adf/BaskervaldADFStd",
     {".otf", "-Bold.otf", "-Italic.otf", "-BoldItalic.otf"}},
    {Serif, 1, "texmf/fonts/opentype/public/lm/lmmono10-", {"regular.otf", nullptr, "italic.otf"}},
    {Serif, 1, "fonts/truetype/paratype/PTM", {"55F.ttf", "75F.ttf"}},

    {Sans, 5, "fonts/truetype/liberation2/LiberationSans-", kTrueType},
    {Sans, 4, TEX_GYRE "heros-", kOpenType},
    {Sans, 1, TEX_GYRE "heroscn-", kOpenType},
    {Sans, 1, TEX_GYRE "adventor-", kOpenType},
    {Sans, 2, "fonts/truetype/crosextra/Carlito-", kTrueType},
    {Sans, 2, "fonts/truetype/dejavu/DejaVuSans", kDejaVuSans},
    {Sans, 1, "fonts/truetype/open-sans/OpenSans-", kTrueType},
    {Sans, 1, "fonts/truetype/paratype/PTS", {"55F.ttf", "75F.ttf", "56F.ttf", "76F.ttf"}},
    {Sans, 1, "fonts/truetype/liberation2/LiberationMono-", kTrueType},
    {Sans, 1, "fonts/truetype/dejavu/DejaVuSansMono", kDejaVuSans},
    {Sans, 1, "fonts/opentype/linux-libertine/LinBiolinum_", {"R.otf", "RB.otf", "RI.otf"}},
    {Sans,
     1,
     "texmf/fonts/opentype/public/lm/lmsans10-",
     {"regular.otf", "bold.otf", "oblique.otf", "boldoblique.otf"}},
};

// Applied before the family is drawn, so the shares in the table do not change it.
constexpr double kBoldShare = 0.35;

}  // namespace

std::string PickTypeface(int32_t fontClass, TRandom& random) {
    // Classes 0 and 1 are upright serif and sans, 2 and 3 the same in italic.
    const Design design = fontClass % 2 == 0 ? Serif : Sans;
    const bool italic = fontClass >= 2;
    // An index into TStyles: italic counts 2 and bold 1, so bold italic is 3.
    const size_t style = 2 * italic + random.Chance(kBoldShare);

    std::vector<const TFamily*> lots;
    for (const TFamily& family : kFamilies) {
        // A family goes in as many times as its share, and not at all without the style. Regular
        // serif gives 27 entries, 5 of them the first family's; bold italic serif gives 23. Each
        // design has a family with all four styles, so the list is never empty.
        if (family.design == design && family.styles[style]) lots.insert(lots.end(), family.share, &family);
    }
    const TFamily& family = *random.Pick(lots);
    return std::string(PG_FONT_ROOT "/") + family.stem + family.styles[style];
}

std::string TypefaceFile(std::string_view family, TypeStyle style) {
    for (const TFamily& candidate : kFamilies) {
        const std::string_view stem = candidate.stem;
        // The cast needs TypeStyle and TStyles to keep the same order.
        const char* ending = candidate.styles[static_cast<size_t>(style)];
        // The whole last part of the stem must match, so "DejaVuSans" does not find
        // "DejaVuSansMono".
        if (stem.substr(stem.rfind('/') + 1) == family && ending) {
            return std::string(PG_FONT_ROOT "/") + candidate.stem + ending;
        }
    }
    return {};
}
