// What the engine hands to the decision tree, imitated on a practice sheet: the stretches of a line between
// two letters that the pattern net has read, with the truth about each pixel.
#pragma once

#include <memory>
#include <vector>

#include "recognition/tree/picture.h"
#include "trainer/sheets/sheet.h"

struct TLeftoverGlyph {
    char character;
    /// False for a mark, and for a letter of which only a scrap is in the picture.
    bool readable;
    /// All its ink, in the picture's coordinates.
    TPixelBox ink;
    /// What a reading should claim: its ink without the overhangs that reach over a neighbour's body.
    TPixelBox claim;
};

struct TLeftovers {
    /// The index of the glyph that this pixel of ink belongs to; -1 for paper and dirt.
    int32_t OwnerAt(int32_t x, int32_t y) const { return owners[x * height + y]; }

    std::unique_ptr<TBPicture> picture;
    int32_t height = 0;
    std::vector<int16_t> owners;
    /// From left to right.
    std::vector<TLeftoverGlyph> glyphs;
};

/// A style of RandomStyle, more often set tight, or printed fat or thin, so that letters touch and break.
TSheetStyle TroubledStyle(int32_t fontClass, TRandom& random);

/// Every touching or broken letter, and many whole ones, as the net refuses shapes that it does not know.
std::vector<TLeftovers> LeftoversOf(const TSheet& sheet, TRandom& random);

/// A ragged patch of about a letter's size that is no text: a bit of a photograph, a blot.
TLeftovers Blotch(double xHeight, TRandom& random);
