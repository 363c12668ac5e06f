// TDictCharList: everything that the last export wrote, from which its words can be taken again together with
// the places of their letters in the page's text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TOCRContainer;

enum class DictKind : int32_t { Character = 0, TableMark = 1, Space = 2, LineEndHyphen = 3 };

/// A table mark or a space has only its code and its kind.
struct TDictChar {
    static constexpr int32_t kCertain = 100;

    char code = ' ';
    DictKind kind = DictKind::Space;
    int32_t certainty = 0;
    /// Its places in the page's text and lines.
    int32_t position = 0, lineIndex = 0;
    /// Its cell.
    int32_t left = 0, right = 0, top = 0;
};

struct TDictWord {
    std::string text;
    /// For each letter its place in the page's text; -1 for a table mark.
    std::vector<int32_t> positions;
};

class TDictCharList {
public:
    const std::vector<TDictChar>& Entries() const { return entries_; }

    void Clear();
    void Append(const TDictChar& entry) { entries_.push_back(entry); }
    /// Both ignore a place that the list does not have.
    void InsertAt(const TDictChar& entry, size_t place);
    void DeleteAt(size_t place);

    /// Called at the end of a line: a hyphen before nothing but spaces and table marks divides a word.
    void MarkTrailingHyphen();

    /// The word at the cursor, with both halves of a divided one; nothing at the end of the list.
    std::optional<TDictWord> PeekWord() const;
    /// The same, and the cursor moves behind it.
    std::optional<TDictWord> TakeWord() { return NextWord(cursor_); }

    /// Follows an InsertTextChar at this position.
    void ShiftPositions(int32_t position);

private:
    std::optional<TDictWord> NextWord(size_t& place) const;
    void AppendLetters(size_t& place, TDictWord& word) const;
    void SkipSpaces(size_t& place) const;

    std::vector<TDictChar> entries_;
    size_t cursor_ = 0;
};

/// The process's one list, which every export empties and fills.
TDictCharList& DictCharList();

/// Puts a character of no width into the page's text before the one at `position`, and into that one's line.
/// False, with the page as it was, when there is no such character or no memory.
bool InsertTextChar(TOCRContainer& page, int32_t position, char code);

bool IsSeparatorChar(char code);
bool IsOneLetterWord(char code);
