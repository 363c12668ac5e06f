/*
 * Turns one recognised character into the readings it may have, at most one for each shape class.
 * When the case is in doubt, the rule tables are searched first and give several readings at once;
 * otherwise, or when no rule names the character, it goes into its home class alone. The font
 * class decides whether a stem may be a 'j' and whether the sans rules give anything. A slot
 * counts as live only when it has both its flag and a character, and the counting and cleaning
 * functions build on that.
 */
#include "recognition/glyphs/class_candidates.h"

#include <algorithm>
#include <span>

#include "foundation/code_page.h"

namespace {

/// One character for each slot, and a blank where there is none.
using TReadings = std::string_view;
// The position in the string is the slot, so every string of readings must have exactly five
// characters: AddReadings indexes all of them without a check.
constexpr TReadings kNoReadings = "     ";

// The index is the shape class. A character that is in none of the strings, such as '.', gets no
// reading from PutInHomeClass.
constexpr std::string_view kHomeClasses[kShapeClasses] = {
    "+acemnorsuvwxz", "gpqyąę"_cp, "!$%&/0123456789?ABCDEFGHIJKLMNOPRSTUVWXYZbdfhikltśźżćńóŁł"_cp,
    "()[]{}QjĄĘ"_cp,  "ŚŹŻĆŃÓ"_cp,
};

/// How the characters of one shape are read when their case is in doubt.
struct TCaseRule {
    // Whichever of these was read, the result is the same: '0', 'O' and 'o' all give 'o' in slot 0
    // and 'O' in slot 2, and the digit is not kept.
    std::string_view characters;
    TReadings withVariants, capitalOnly;
};

// clang-format off
constexpr TCaseRule kCaseRules[] = {
    {"/",      "  // ",    "  /  "},
    {"0Oo",    "o O  ",    "  O  "},
    {"2",      "z 2  ",    "  2  "},
    {"8",      "s 8  ",    "  8  "},
    {"Cc",     "c C  ",    "  C  "},
    {"J",      " jJJ ",    "  J  "},
    {"Pp",     " pP  ",    "  P  "},
    {"Ss",     "s S  ",    "  S  "},
    {"Vv",     "v V  ",    "  V  "},
    {"Ww",     "w W  ",    "  W  "},
    {"Xx",     "x X  ",    "  X  "},
    {"Zz",     "z Z  ",    "  Z  "},
    {"f",      "  ff ",    "  f  "},
    {"t",      "t t  ",    "  t  "},
    {"Śś"_cp,  "  ś Ś"_cp, "    Ś"_cp},
    {"Źź"_cp,  "  ź Ź"_cp, "    Ź"_cp},
    {"Żż"_cp,  "  ż Ż"_cp, "    Ż"_cp},
    {"Ćć"_cp,  "  ć Ć"_cp, "    Ć"_cp},
    {"Óó"_cp,  "  ó Ó"_cp, "    Ó"_cp},
};

/// A bare stem. It is also a 'j' without its dot, in the font classes where that is straight enough.
constexpr TCaseRule kStemRules[] = {
    {"1",      "i 1  ",    "  1  "},
    {"I",      "i I  ",    "  I  "},
    {"il",     "i l  ",    "  l  "},
    {"ł"_cp,   "i    ",    kNoReadings},
};

/// These shapes are alike in the sans faces only; in the others they get no reading at all.
constexpr TCaseRule kSansRules[] = {
    {"9g",     " g9  ",    "  9  "},
    {"Yy",     " yY  ",    "  Y  "},
};
// clang-format on

bool IsSans(int32_t fontClass) {
    return fontClass == 1 || fontClass == 3;
}

bool HasStemLikeJ(int32_t fontClass) {
    return fontClass == 0 || IsSans(fontClass);
}

void AddReadings(TClassCandidates& set, TReadings readings) {
    for (int32_t slot = 0; slot < kShapeClasses; ++slot) {
        // Blanks are skipped and do not erase, so readings can be laid over each other: "i 1  "
        // followed by " j   " leaves 'i', 'j' and '1' in slots 0 to 2.
        if (readings[slot] != kNoCharacter) set.Put(slot, readings[slot]);
    }
}

// Nothing means that no rule names the character, which differs from a rule whose readings are all
// blank. AsRead must not get here, since it would be treated as CapitalOnly.
std::optional<TReadings> FindReadings(std::span<const TCaseRule> rules, char character, CaseMode mode) {
    for (const TCaseRule& rule : rules) {
        if (rule.characters.find(character) == std::string_view::npos) continue;
        return mode == CaseMode::WithVariants ? rule.withVariants : rule.capitalOnly;
    }
    return std::nullopt;
}

/// False when the character has no rule.
bool ApplyCaseRule(TClassCandidates& set, char character, CaseMode mode, int32_t fontClass) {
    if (const auto plain = FindReadings(kCaseRules, character, mode)) {
        AddReadings(set, *plain);
    } else if (const auto stem = FindReadings(kStemRules, character, mode)) {
        AddReadings(set, *stem);
        if (mode == CaseMode::WithVariants && HasStemLikeJ(fontClass)) AddReadings(set, " j   ");
    } else if (const auto sans = FindReadings(kSansRules, character, mode)) {
        // In the other fonts the rule still counts as applied, so the caller does not fall back on
        // the home class and the set gains nothing.
        if (IsSans(fontClass)) AddReadings(set, *sans);
    } else {
        return false;
    }
    return true;
}

void PutInHomeClass(TClassCandidates& set, char character) {
    for (int32_t slot = 0; slot < kShapeClasses; ++slot) {
        if (kHomeClasses[slot].find(character) != std::string_view::npos) return set.Put(slot, character);
    }
}

}  // namespace

// Such a set has all its flags but no live slot: ClassCount counts every class and CountCandidates
// gives 0.
TClassCandidates TClassCandidates::Open() {
    return {.flags = kAllClasses};
}

int32_t TClassCandidates::ClassCount() const {
    return static_cast<int32_t>(std::count(flags.begin(), flags.end(), true));
}

void TClassCandidates::Put(int32_t slot, char character) {
    flags[slot] = true;
    chars[slot] = character;
}

void TClassCandidates::Remove(int32_t slot) {
    flags[slot] = false;
    chars[slot] = kNoCharacter;
}

int32_t CountCandidates(const TClassCandidates& set) {
    int32_t count = 0;
    for (int32_t slot = 0; slot < kShapeClasses; ++slot) count += set.IsLive(slot);
    return count;
}

char FirstCandidate(const TClassCandidates& set) {
    for (int32_t slot = 0; slot < kShapeClasses; ++slot) {
        if (set.IsLive(slot)) return set.chars[slot];
    }
    return kNoCharacter;
}

std::optional<int32_t> FirstFilledSlot(const TClassCandidates& set) {
    for (int32_t slot = 0; slot < kShapeClasses; ++slot) {
        // Unlike FirstCandidate, this also finds a character whose class has been ruled out.
        if (set.chars[slot] != kNoCharacter) return slot;
    }
    return std::nullopt;
}

void NormaliseCandidates(TClassCandidates& set) {
    for (int32_t slot = 0; slot < kShapeClasses; ++slot) {
        // Clears flags without a character as well as characters without a flag. A set fresh from
        // Open would therefore lose all its classes.
        if (!set.IsLive(slot)) set.Remove(slot);
    }
}

TClassCandidates AndClassCandidates(const TClassCandidates& a, const TClassCandidates& b) {
    // The characters of both sets are dropped, so no slot of the result is live until one is put
    // in.
    return {.flags = AndClassFlags(a.flags, b.flags)};
}

void FillClassCandidates(TClassCandidates& set, char character, CaseMode mode, bool hint, int32_t fontClass) {
    // A rule takes precedence over the hint. For an 'i' the hint therefore matters only in AsRead,
    // but a 'j' has no rule and its hint counts in every mode.
    if (mode != CaseMode::AsRead && ApplyCaseRule(set, character, mode, fontClass)) return;
    if (hint && character == 'i') {
        // A bare stem may be 'i', 'l' or, where the font allows it, 'j': font class 0 gives all
        // three, font class 2 only 'i' and 'l'.
        AddReadings(set, HasStemLikeJ(fontClass) ? "ijl  " : "i l  ");
    } else if (hint && character == 'j') {
        AddReadings(set, HasStemLikeJ(fontClass) ? "ijJJ " : " jJJ ");
    } else {
        PutInHomeClass(set, character);
    }
}

void SetClassCandidates(TClassCandidates& set, char character, CaseMode mode, bool hint, int32_t fontClass) {
    // FillClassCandidates only adds, so without this the readings of an earlier character would
    // remain.
    set = {};
    FillClassCandidates(set, character, mode, hint, fontClass);
}
