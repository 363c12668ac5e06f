// Giving every output line a font of the page's list, and its characters their places in that font.
#include <string>

#include "recognition/engine/font2_engine.h"

namespace {

/// Characters that stand closer than this are set as one piece of text, lest they overlap when drawn.
constexpr int32_t kMinCharGap = 3;

bool IsSlanted(const TCharItem& item) {
    return item.type == ItemType::Spected;
}

/// How far a slanted glyph leans out of its box on either side.
int32_t Overhang(const TCharItem& item) {
    return IsSlanted(item) ? item.box.Height() / 6 : 0;
}

}  // namespace

void TFont2OcrEngine::AssignLineFonts() {
    for (TUserLine& line : userLines_) {
        MatchFont(line);
        PlaceChars(line);
    }
}

void TFont2OcrEngine::MatchFont(TUserLine& line) {
    TFontList& fonts = *bound_.fonts;
    for (line.fontIndex = 0; line.fontIndex < fonts.Count(); ++line.fontIndex) {
        const TFontMask& font = *fonts.Get(line.fontIndex);
        if (!IsSameSizeClass(line, font)) continue;
        line.cellTop -= font.height - line.font.height;
        line.font = font;
        return;
    }
    if (!fonts.Append(line.font)) NoteLostWork();
}

void TFont2OcrEngine::PlaceChars(const TUserLine& line) {
    if (line.font.fontClass == kNoFont) return;
    for (TCharItem* item : UsableChars(line)) {
        if (IsLetterType(item->type)) RescaleOrigin(*item, line.font.height, line.font.width);
    }
    for (const TWord word : WordsOf(line, [&](int32_t index) { return IsCharGap(line, index); })) {
        if (word.Length() > 1) PositionWord(line, word);
    }
}

bool TFont2OcrEngine::IsCharGap(const TUserLine& line, int32_t index) const {
    if (IsForcedBreak(line, index)) return true;
    const TCharItem& left = CharAt(index);
    const TCharItem& right = CharAt(index + 1);
    return (right.box.x1 - Overhang(right)) - (left.box.x2 + Overhang(left)) >= kMinCharGap;
}

void TFont2OcrEngine::PositionWord(const TUserLine& line, TWord word) {
    std::string text;
    for (int32_t index = word.first; index <= word.last; ++index) text += CharAt(index).shown;

    const TCharItem& first = CharAt(word.first);
    const TCharItem& last = CharAt(word.last);
    const int32_t bearing = line.font.height / 20;
    const int32_t x1 = first.placement.originX - (IsSlanted(first) ? bearing : 0);
    const int32_t x2 = last.box.x2 + bearing + (IsSlanted(first) || IsSlanted(last) ? bearing : 0);

    const std::vector<int32_t> positions = CharPositions(text, line.font, x1, x2);
    if (positions.empty()) return;
    for (int32_t index = word.first; index <= word.last; ++index)
        CharAt(index).placement.originX = positions[index - word.first];
}
