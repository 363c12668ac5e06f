/*
 * Turns a recognised text item into an output character, and fits that character to the font of
 * its line. MakeCharItem picks the character and its first placement, RescaleOrigin later shifts
 * the origin for another font size, and IsSameSizeClass tells whether a line and a font are close
 * enough to share one record.
 */
#include "recognition/engine/output_lines.h"

namespace {

/// By how many percent two sizes of one font may differ.
struct TSizeTolerance {
    int32_t height, width;
};
constexpr TSizeTolerance kTrainedFontTolerance = {15, 20}, kNoFontTolerance = {30, 40};

// Both ways round must hold, so the order of the sizes hardly matters, and the bounds are strict.
// With b = 20 and 15 percent, a may run from 19 to 22. Two sizes of 0 are not near.
bool AreNear(int32_t a, int32_t b, int32_t percent) {
    return a < b * (100 + percent) / 100 && b < a * (100 + percent) / 100;
}

}  // namespace

TCharItem MakeCharItem(const TTextItem& item) {
    const std::optional<char> mark = MarkOfType(item.type);
    const char character = mark ? *mark : FirstCandidate(item.candidates);
    TFontPlacement placement = mark ? TFontPlacement{.originX = item.box.x1, .originY = item.box.y1}
                                    : GlyphFontPlacement(item.fontClass, character, item.box);
    if (item.type == ItemType::Spected) {
        // The origin moves left by the slant's share of the height: a height of 20 and a slant of
        // 25 give 5 pixels.
        placement.originX = item.box.x1 - item.box.Height() * item.slant / 100;
        placement.fontWidth = 0;
    }
    return {character, character, item.box, item.type, placement, placement};
}

int32_t ScaleAbout(int32_t origin, int32_t x, int32_t oldSize, int32_t newSize) {
    // The product is taken in 64 bits, as a distance times a size may exceed 32.
    return oldSize == 0 ? origin : static_cast<int32_t>(origin + (int64_t{x} - origin) * newSize / oldSize);
}

void RescaleOrigin(TCharItem& item, int32_t fontHeight, int32_t fontWidth) {
    TFontPlacement& own = item.placement;
    if (own.fontHeight == 0 || own.fontWidth == 0) return;

    const int32_t left = ScaleAbout(own.originX, item.box.x1, own.fontHeight, fontHeight);
    const int32_t right = ScaleAbout(own.originX, item.box.x2, own.fontHeight, fontHeight);
    const int32_t middle = (left + right) / 2;
    // With the origin at 0, a box from 10 to 20 and a height going from 10 to 20, the edges scale
    // to 20 and 40. Their middle is 30 instead of 15, so the origin moves 15 to the left.
    own.originX += item.box.MiddleX() - middle;

    const int32_t widthAtHeight = ScaleAbout(0, own.fontWidth, own.fontHeight, fontHeight);
    const int32_t finalLeft = ScaleAbout(own.originX, left, widthAtHeight, fontWidth);
    const int32_t finalRight = ScaleAbout(own.originX, right, widthAtHeight, fontWidth);
    own.originX += middle - (finalLeft + finalRight) / 2;
}

bool IsSameSizeClass(const TUserLine& line, const TFontMask& font) {
    const TSizeTolerance tolerance = font.fontClass == kNoFont ? kNoFontTolerance : kTrainedFontTolerance;
    return line.font.fontClass == font.fontClass &&
           AreNear(line.font.height, font.height, tolerance.height) &&
           AreNear(line.font.width, font.width, tolerance.width);
}
