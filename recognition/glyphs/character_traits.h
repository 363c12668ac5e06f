// What the stages need to know about single characters of code page 1250.
#pragma once

#include <cstdint>

/// Whether the capital and the small form differ mainly in size, or the character looks like one that does.
bool IsSizeOnlyCaseChar(char character);

/// Whether a match in this font class may as well be another case or a look-alike of the character.
bool IsCaseAmbiguous(char character, int32_t fontClass);

/// How far the size of a glyph tells the size of its font: 0 (marks and brackets), 5, 8 or 10.
int32_t CharToleranceClass(char character);

constexpr bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// A digit, or 'l' in font class 0, where it has the shape of '1'.
constexpr bool IsDigitLike(char character, int32_t fontClass) {
    return IsDigit(character) || (character == 'l' && fontClass == 0);
}

/// A digit, or a capital without a mark above it.
bool IsPlainCapitalOrDigit(char character);

/// Whether the character looks so alike in all font classes that it may take that of its neighbours.
bool IsFontNeutralChar(char character);

/// Orders ASCII first, then the upper half of the code page backwards.
constexpr int32_t CharSortKey(char character) {
    const uint8_t code = static_cast<uint8_t>(character);
    return code < 128 ? code : 1256 - code;
}
