// What the last stages make of a box: output characters, and output lines, each a run of them in one font.
#pragma once

#include "recognition/engine/glyph_items.h"

struct TCharItem {
    /// As it is put out; kRejectCharacter when it does not fit its line.
    char shown = kNoCharacter;
    /// As it was before the last choice of a variant.
    char character = kNoCharacter;
    TPixelBox box = {};
    ItemType type = ItemType::Plain;
    /// A punctuation mark has no font size, and a slanted glyph no font width.
    TFontPlacement placement = {};
    /// The placement that belongs to `character`.
    TFontPlacement firstPlacement = {};
};

struct TUserLine {
    /// Indexes of its characters, both included.
    int32_t first = 0, last = -1;
    TPixelBox box = {};
    /// The top of its character cells.
    int32_t cellTop = 0;
    /// With kNoFont its characters stay in the page image.
    TFontMask font = {};
    /// Its place in the page's font list, once that is known.
    int32_t fontIndex = -1;
};

class TCharItemList final : public TDataSet<TCharItem> {
public:
    TCharItemList() : TDataSet(1213) {}
};

class TUserLineList final : public TDataSet<TUserLine> {
public:
    TUserLineList() : TDataSet(1489) {}
};

TCharItem MakeCharItem(const TTextItem& item);

/// Where x comes to lie when everything is scaled about the origin; the origin itself for an old size of 0.
int32_t ScaleAbout(int32_t origin, int32_t x, int32_t oldSize, int32_t newSize);

/// Moves the origin so that the character, drawn in a font of this size, stays centred on its glyph.
/// A character without a font height or width of its own is left alone.
void RescaleOrigin(TCharItem& item, int32_t fontHeight, int32_t fontWidth);

/// Whether the line's font is so near to this one that one record can serve both.
bool IsSameSizeClass(const TUserLine& line, const TFontMask& font);
