// A practice sheet: a few lines of text in one typeface, printed, worn, scanned and cut into components by
// the library's own code, together with the truth about every component.
#pragma once

#include <memory>
#include <vector>

#include "foundation/counted_memory.h"
#include "imaging/components/compact_streams.h"
#include "recognition/glyphs/pixel_box.h"
#include "trainer/sheets/scanner.h"
#include "trainer/sheets/type_case.h"

struct TSheetStyle {
    int32_t fontClass = 0;
    std::string typeface;
    TCut cut;
    TWear wear;
    /// Added between letters, and the distance between baselines; both in ems.
    double tracking = 0, leading = 1.2;
    /// The share of the words that are made round letters which often touch.
    double clumpWords = 0;
};

/// A character as the recogniser reports it: every kind of quote is ' or ", every dash is -.
char32_t PlainForm(char32_t character);

/// The mix of sizes and wear that real pages have.
TSheetStyle RandomStyle(int32_t fontClass, TRandom& random);

struct TPrintedGlyph {
    /// As the recogniser should report it: every kind of quote is ' or ", every dash is -.
    char character = ' ';
    int32_t line = 0, baseline = 0;
    /// The number of the word that it is set in, counted over the sheet; its marks belong to the word too.
    int32_t word = 0;
    /// The glyph's black pixels after scanning, and their box; both are empty when it faded away.
    int32_t ink = 0;
    TPixelBox box;
    /// The pieces that hold its ink, the one with the most first.
    std::vector<int32_t> pieces;
};

/// A connected component.
struct TPiece {
    struct TShare {
        int32_t glyph, ink;
    };

    const TCompactObject* object = nullptr;
    /// Whose ink it is, the largest share first. None for a speck of dirt.
    std::vector<TShare> shares;

    TPixelBox Box() const { return {object->left, object->top, object->right, object->bottom}; }
};

class TSheet {
public:
    /// The same style and random numbers give the same sheet.
    TSheet(const TSheetStyle& style, TRandom& random);

    const TSheetStyle& Style() const { return style_; }
    double XHeight() const { return xHeight_; }
    double CapHeight() const { return capHeight_; }

    /// The packed 1-bit image.
    HGLOBAL Image() const { return image_.Handle(); }
    /// In reading order, without spaces.
    const std::vector<TPrintedGlyph>& Glyphs() const { return glyphs_; }
    const std::vector<TPiece>& Pieces() const { return pieces_; }

    /// The glyph whose outline covers this pixel or comes nearest to it; -1 far from all.
    int32_t GlyphAt(int32_t x, int32_t y) const;

private:
    class TCompositor;

    void TracePieces();

    TSheetStyle style_;
    double xHeight_ = 0, capHeight_ = 0;
    int32_t width_ = 0, height_ = 0;
    /// For every pixel, the glyph that covers most of it, or -1.
    std::vector<int16_t> owners_;
    TCountedBlock image_;
    std::unique_ptr<TCompactStream> components_;
    std::vector<TPrintedGlyph> glyphs_;
    std::vector<TPiece> pieces_;
};
