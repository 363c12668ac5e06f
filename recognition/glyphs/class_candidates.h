// TClassCandidates: for each of the five shape classes, whether a glyph may belong to it and which
// character it then is. Shape cannot tell 'o' from 'O', so both are kept until the neighbours decide.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "imaging/layout/class_mask.h"

/// The character of a slot that has none.
constexpr char kNoCharacter = ' ';
/// The corrector's answer for a glyph that is no character. It never reaches the recognised page.
constexpr char kRejectCharacter = '@';

/// Starts empty: no class, no character.
struct TClassCandidates {
    TClassMask flags = {};
    std::array<char, kShapeClasses> chars = {' ', ' ', ' ', ' ', ' '};

    /// Every class possible and no character read: what line building starts from.
    static TClassCandidates Open();

    bool IsLive(int32_t slot) const { return flags[slot] && chars[slot] != kNoCharacter; }
    /// The number of classes that are possible, with or without a character.
    int32_t ClassCount() const;

    void Put(int32_t slot, char character);
    void Remove(int32_t slot);

    bool operator==(const TClassCandidates&) const = default;
};

/// Which readings of a recognised character become candidates. A larger mode overrules a smaller.
enum class CaseMode { AsRead = 0, WithVariants = 1, CapitalOnly = 2 };

constexpr CaseMode CaseModeOf(bool ambiguous) {
    return ambiguous ? CaseMode::WithVariants : CaseMode::AsRead;
}

/// The number of live slots.
int32_t CountCandidates(const TClassCandidates& set);

/// The character of the first live slot, or kNoCharacter.
char FirstCandidate(const TClassCandidates& set);

/// The first slot that has a character, whatever its flag.
std::optional<int32_t> FirstFilledSlot(const TClassCandidates& set);

/// Empties every slot that is not live.
void NormaliseCandidates(TClassCandidates& set);

/// The classes that both allow, without characters.
TClassCandidates AndClassCandidates(const TClassCandidates& a, const TClassCandidates& b);

/// Adds the readings of a recognised character. The hint is the flag stored with the matched pattern: it says
/// that an 'i' or a 'j' was matched by its bare stem.
void FillClassCandidates(TClassCandidates& set, char character, CaseMode mode, bool hint, int32_t fontClass);

/// The same into an emptied set.
void SetClassCandidates(TClassCandidates& set, char character, CaseMode mode, bool hint, int32_t fontClass);
