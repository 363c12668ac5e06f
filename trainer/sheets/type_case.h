// One font at one size, from which glyphs are cast: FreeType behind a small face.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "trainer/random.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

/// How the glyphs of a sheet depart from their font.
struct TCut {
    /// In pixels.
    double em = 50;
    double stretch = 1;
    /// How far the top leans to the right, per unit of height; and how far the right side rises.
    double slant = 0, turn = 0;
    /// Pixels added to the width of every stroke.
    double spread = 0;
    /// How far, as a part of its size, the inside of each glyph may be pushed about: as no other font would
    /// have it exactly, but as some other font might.
    double warp = 0;
    /// Scales the x-height, and not the ascenders.
    double xHeightScale = 1;
    /// Dots and accents are scaled, and moved right and up by these parts of an em: no two fonts agree on
    /// them.
    double accentScale = 1, accentRight = 0, accentUp = 0;
};

/// Coverage from 0 to 255, row by row, and where its top left corner lies on the sheet.
struct TGlyphImage {
    int32_t left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

class TTypeCase {
public:
    /// Throws when the font file cannot be read.
    TTypeCase(const std::string& path, const TCut& cut);

    /// False too for old-style figures, which the recogniser's height classes have no place for.
    bool Has(char32_t character) const;

    double Advance(char32_t character) const;
    double Kerning(char32_t first, char32_t second) const;
    /// Of the glyph's top above the baseline.
    double Height(char32_t character) const;

    /// The glyph with its origin at (x, baseline), y growing downward.
    TGlyphImage Cast(char32_t character, double x, double baseline, TRandom& random) const;

private:
    void Load(char32_t character) const;
    double Scale() const;
    double Raised(double y) const;
    void MoveAccents(char32_t character) const;

    TCut cut_;
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_FaceRec_* face_ = nullptr;  ///< The library's.
    /// In the font's own units.
    double xHeight_ = 0, capHeight_ = 0;
    bool liningFigures_ = true;
};
