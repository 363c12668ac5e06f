/*
 * Checks how one recognised character is spread over the five shape classes, and the small
 * character rules beside that. A set holds a flag and a character for each class, and a class is
 * live when it has both. Filling a set depends on the case mode, the hint and the font class, so
 * the tables vary these separately.
 */
#include "recognition/glyphs/class_candidates.h"

#include <gtest/gtest.h>

#include "foundation/code_page.h"
#include "recognition/glyphs/character_traits.h"

namespace {

// Writes a set as five characters, one for each slot and blank where the slot is not live, so 'o'
// with its capital reads "o O  ".
std::string LiveCharacters(const TClassCandidates& set) {
    std::string live(kShapeClasses, ' ');
    for (int32_t slot = 0; slot < kShapeClasses; ++slot) {
        if (set.IsLive(slot)) live[slot] = set.chars[slot];
    }
    return live;
}

TEST(ClassCandidates, ARecognisedCharacterBringsItsLookAlikes) {
    using enum CaseMode;
    // A zero taken as a capital turns into 'O', while 'k' stays itself because its slot is the
    // same as that of the capitals. The font class changes the look-alikes: '1' brings 'j' in font
    // 0 but not in font 2.
    const struct {
        char character;
        CaseMode mode;
        bool hint;
        int32_t fontClass;
        const char* slots;
    } cases[] = {
        {'o', AsRead, false, 0, "o    "},
        {'o', WithVariants, false, 0, "o O  "},
        {'0', CapitalOnly, false, 0, "  O  "},
        {'k', CapitalOnly, false, 0, "  k  "},
        {'Q', AsRead, false, 0, "   Q "},
        {'#', AsRead, false, 0, "     "},
        {'g', WithVariants, false, 0, "     "},
        {'g', WithVariants, false, 1, " g9  "},
        {'1', WithVariants, false, 0, "ij1  "},
        {'1', WithVariants, false, 2, "i 1  "},
        {'i', CapitalOnly, true, 3, "  l  "},
        {'i', AsRead, true, 4, "i l  "},
        {'j', WithVariants, true, 0, "ijJJ "},
        {'j', AsRead, true, 2, " jJJ "},
        {'j', WithVariants, false, 0, "   j "},
        {U'ł'_cp, WithVariants, false, 1, "ij   "},
        {U'ł'_cp, CapitalOnly, false, 1, "     "},
        {U'ł'_cp, AsRead, false, 1, "  ł  "_cp},
        {U'Ż'_cp, WithVariants, false, 2, "  ż Ż"_cp},
    };
    for (const auto& c : cases) {
        TClassCandidates set = TClassCandidates::Open();
        SetClassCandidates(set, c.character, c.mode, c.hint, c.fontClass);
        EXPECT_EQ(LiveCharacters(set), c.slots) << "case " << &c - cases;
        // Equal counts show that no flag is left on a slot without a character.
        EXPECT_EQ(set.ClassCount(), CountCandidates(set)) << "case " << &c - cases;
    }
}

TEST(ClassCandidates, EveryLetterAndDigitHasOneHomeClass) {
    // The code page gives every letter one byte, so the loop can go through the string by char.
    const std::string_view small = "abcdefghijklmnopqrstuvwxyząćęłńóśźż"_cp;
    for (const char character : std::string(small) + ToUpper(small) + "0123456789") {
        TClassCandidates set;
        FillClassCandidates(set, character, CaseMode::AsRead, false, 0);
        EXPECT_EQ(CountCandidates(set), 1) << int{character};
        EXPECT_EQ(FirstCandidate(set), character);
    }
}

TEST(ClassCandidates, OnlyASlotWithFlagAndCharacterIsLive) {
    // Slot 0 has a character without a flag and slot 1 a flag without a character, so slot 2 alone
    // is live. FirstFilledSlot looks at characters only and still finds slot 0 until the set is
    // normalised.
    TClassCandidates set = {.flags = {false, true, true, false, false}, .chars = {'o', ' ', 'O', ' ', ' '}};
    EXPECT_EQ(CountCandidates(set), 1);
    EXPECT_EQ(FirstCandidate(set), 'O');
    EXPECT_EQ(FirstFilledSlot(set), 0);

    NormaliseCandidates(set);
    EXPECT_EQ(set.ClassCount(), 1);
    EXPECT_EQ(FirstFilledSlot(set), 2);

    const TClassCandidates both = AndClassCandidates(set, TClassCandidates::Open());
    // The flags survive, but the characters do not, as the open set has none to agree with.
    EXPECT_EQ(both, TClassCandidates{.flags = set.flags});
}

TEST(CharacterTraits, AmbiguityDependsOnTheFace) {
    const struct {
        char character;
        // The position in the string is the font class, and '+' means ambiguous.
        const char* byFontClass;
    } cases[] = {{'s', "++++"}, {'8', "++++"},     {'1', "+-+-"},
                 {'g', "-+-+"}, {U'ł'_cp, "-+--"}, {'a', "----"}};
    for (const auto& c : cases) {
        for (int32_t fontClass = 0; fontClass < 4; ++fontClass)
            EXPECT_EQ(IsCaseAmbiguous(c.character, fontClass), c.byFontClass[fontClass] == '+')
                << c.character;
    }
}

TEST(CharacterTraits, SortKeysPutTheUpperHalfAfterAsciiAndBackwards) {
    const struct {
        char character;
        int32_t key;
    } cases[] = {{'\0', 0}, {'z', 122}, {'\x7f', 127}, {'\xff', 1001}, {U'ą'_cp, 1071}, {'\x80', 1128}};
    for (const auto& c : cases) EXPECT_EQ(CharSortKey(c.character), c.key) << int{uint8_t(c.character)};
}

}  // namespace
