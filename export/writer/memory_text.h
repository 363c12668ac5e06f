// The result of the memory target: a 32-bit count n, n bytes of text, and n 16-bit entries.
//
// The text has no spaces and nothing between lines. An entry is the index of its character in the page's
// text. That of a table mark is the negated index of the character behind the mark.
#pragma once

#include <cstdint>
#include <optional>

/// Stands for a gap that holds an unrecognised piece.
constexpr char kTableMark = '~';
/// Stands for the hyphens that were dropped from the end of a run, and has the entry of the first of them.
constexpr char kDroppedHyphen = '`';

/// The entry of a character whose index does not fit.
constexpr int16_t kNoCharIndex = INT16_MIN;

constexpr int16_t EntryOfCharIndex(int32_t index) {
    return index >= -INT16_MAX && index <= INT16_MAX ? static_cast<int16_t>(index) : kNoCharIndex;
}

/// The character that an entry names, if any.
constexpr std::optional<int32_t> CharIndexOfEntry(int16_t entry) {
    if (entry == kNoCharIndex) return std::nullopt;
    return entry < 0 ? -entry : entry;
}
