/*
 * Answers questions about single characters by looking them up in fixed sets, some of which depend
 * on the font class. The functions keep no state. Sets with Polish letters are written through
 * _cp, so that they compare byte by byte with the recognised text.
 */
#include "recognition/glyphs/character_traits.h"

#include "foundation/code_page.h"

namespace {

bool IsOneOf(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

}  // namespace

bool IsSizeOnlyCaseChar(char character) {
    return IsOneOf(character, "/0CIJOPSVWXZcflopstvwxzŚŹśźŻżĆÓćó"_cp);
}

bool IsCaseAmbiguous(char character, int32_t fontClass) {
    if (IsSizeOnlyCaseChar(character) || IsOneOf(character, "28ij")) return true;
    // Other font classes add nothing to the common set: a '1' is doubtful in 0 and 2 but not in 1
    // or 3.
    switch (fontClass) {
        case 0:
        case 2: return character == '1';
        case 1: return IsOneOf(character, "9Ygył"_cp);
        case 3: return IsOneOf(character, "9Ygy");
        default: return false;
    }
}

int32_t CharToleranceClass(char character) {
    if (IsOneOf(character, "!\"'()+,-./:;?[]{}")) return 0;
    if (IsOneOf(character, "CJOPSUZcfijopstuzŚŹśźŻżĆÓćó"_cp)) return 5;
    if (IsOneOf(character, "0IVWXlvwx")) return 8;
    return 10;
}

bool IsPlainCapitalOrDigit(char character) {
    // The Polish capitals lie outside the range 'A' to 'Z' and have to be named.
    return IsDigit(character) || (character >= 'A' && character <= 'Z') || IsOneOf(character, "ŁĄĘ"_cp);
}

bool IsFontNeutralChar(char character) {
    return IsOneOf(character, "%()/0COS[]aceos{}ŚśĆÓćó"_cp);
}
