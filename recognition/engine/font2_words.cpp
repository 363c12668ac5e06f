// Cutting output lines into words, and choosing between digits and their look-alike letters word by word.
#include "recognition/engine/font2_engine.h"
#include "recognition/glyphs/character_traits.h"

namespace {

/// The only font class in which '1' and 'l' have the same shape.
constexpr int32_t kRomanFont = 0;
constexpr double kSlantedGapFactor = 1.4;
constexpr int32_t kMinNumericPercent = 81;
/// What may stand in a number beside the digits.
constexpr std::string_view kNumberSigns = "O\"%'()+,-./;[]{}";

}  // namespace

void TFont2OcrEngine::SplitWords() {
    for (TUserLine& line : userLines_) FitUserLine(line);
    for (const TUserLine& line : userLines_) SplitLineWords(line);
}

void TFont2OcrEngine::SplitLineWords(const TUserLine& line) {
    const float ratio =
        line.font.height == 0 ? 0 : static_cast<float>(3 * line.font.width) / line.font.height;
    for (const TWord word : WordsOf(line, [&](int32_t index) { return IsWordGap(line, index, ratio); }))
        FixDigitsAndLetters(line, word);
}

/// With the line's own ratio, the limit comes to about three fifths of the mean character width.
bool TFont2OcrEngine::IsWordGap(const TUserLine& line, int32_t index, float ratio) const {
    if (IsForcedBreak(line, index)) return true;
    const TCharItem& left = CharAt(index);
    const TCharItem& right = CharAt(index + 1);
    // The hook of a 'j' reaches back into the gap.
    const int32_t gap = (right.shown == 'j' ? right.placement.originX : right.box.x1) - left.box.x2;
    const int32_t fifth = line.font.height / 5;
    const double limit = fifth * double{ratio} * (left.type == ItemType::Spected ? kSlantedGapFactor : 1);
    return gap > static_cast<int32_t>(limit);
}

void TFont2OcrEngine::FixDigitsAndLetters(const TUserLine& line, TWord word) {
    if (IsNumericWord(line, word)) {
        ToDigits(line, word);
    } else {
        ToLetters(line, word);
    }
}

bool TFont2OcrEngine::IsNumericWord(const TUserLine& line, TWord word) const {
    if (word.Length() < 2) return false;
    int32_t numeric = 0;
    for (int32_t index = word.first; index <= word.last; ++index) {
        const char shown = CharAt(index).shown;
        numeric +=
            IsDigitLike(shown, line.font.fontClass) || kNumberSigns.find(shown) != std::string_view::npos;
    }
    return numeric * 100 / word.Length() >= kMinNumericPercent;
}

void TFont2OcrEngine::ToDigits(const TUserLine& line, TWord word) {
    for (int32_t index = word.first; index <= word.last; ++index) {
        char& shown = CharAt(index).shown;
        if (shown == 'O') shown = '0';
        if (shown == 'l' && line.font.fontClass == kRomanFont) shown = '1';
    }
}

void TFont2OcrEngine::ToLetters(const TUserLine& line, TWord word) {
    bool afterDigit = false;
    for (int32_t index = word.first; index <= word.last; ++index) {
        char& shown = CharAt(index).shown;
        if (shown == '0' && !afterDigit) shown = 'O';
        if (shown == '1' && line.font.fontClass == kRomanFont) shown = 'l';
        afterDigit = IsDigit(shown);
    }
}
