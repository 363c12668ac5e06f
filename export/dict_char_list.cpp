/*
 * Keeps what an export wrote as one flat list and reads words back from it, joining the halves of
 * a word that was divided at a line's end. PeekWord and TakeWord run the same search, one on a
 * copy of the cursor and the other on the cursor itself. A character put into the page with
 * InsertTextChar needs ShiftPositions with the same position, or the list's later places point one
 * character too low.
 */
#include "export/dict_char_list.h"

#include "recognition/page/ocr_container.h"

namespace {

bool IsOnPage(const TDictChar& entry) {
    return entry.kind == DictKind::Character || entry.kind == DictKind::LineEndHyphen;
}

}  // namespace

void TDictCharList::Clear() {
    entries_.clear();
    cursor_ = 0;
}

void TDictCharList::InsertAt(const TDictChar& entry, size_t place) {
    if (place <= entries_.size()) entries_.insert(entries_.begin() + place, entry);
}

void TDictCharList::DeleteAt(size_t place) {
    if (place < entries_.size()) entries_.erase(entries_.begin() + place);
}

void TDictCharList::MarkTrailingHyphen() {
    // A line without characters finds the previous line's hyphen again, and marking it twice
    // changes nothing.
    const auto last = std::find_if(entries_.rbegin(), entries_.rend(), IsOnPage);
    if (last != entries_.rend() && last->code == '-') last->kind = DictKind::LineEndHyphen;
}

std::optional<TDictWord> TDictCharList::PeekWord() const {
    size_t place = cursor_;
    return NextWord(place);
}

void TDictCharList::ShiftPositions(int32_t position) {
    for (TDictChar& entry : entries_) {
        // Marks and spaces have no place in the page, so theirs must not move.
        if (IsOnPage(entry) && entry.position >= position) ++entry.position;
    }
}

// A hyphen is itself a separator, so the letters stop in front of it. With "exam", a line-end
// hyphen and "ple" the word is "example" and the hyphen is dropped; an ordinary hyphen in "re-do"
// gives "re" and then "do".
std::optional<TDictWord> TDictCharList::NextWord(size_t& place) const {
    while (place < entries_.size() && IsSeparatorChar(entries_[place].code)) ++place;
    TDictWord word;
    AppendLetters(place, word);
    if (word.text.empty()) return std::nullopt;

    SkipSpaces(place);
    if (place < entries_.size() && entries_[place].kind == DictKind::LineEndHyphen) {
        SkipSpaces(++place);
        AppendLetters(place, word);
    }
    return word;
}

void TDictCharList::AppendLetters(size_t& place, TDictWord& word) const {
    for (; place < entries_.size() && !IsSeparatorChar(entries_[place].code); ++place) {
        const TDictChar& entry = entries_[place];
        word.text += entry.code;
        word.positions.push_back(entry.kind == DictKind::Character ? entry.position : -1);
    }
}

void TDictCharList::SkipSpaces(size_t& place) const {
    while (place < entries_.size() && entries_[place].code == ' ') ++place;
}

TDictCharList& DictCharList() {
    static TDictCharList list;
    return list;
}

bool InsertTextChar(TOCRContainer& page, int32_t position, char code) {
    TTextData& text = page.text;
    // The place is tested before the text grows, so a refusal changes nothing.
    if (!text.Get(position) || !text.Add()) return false;
    // Copying from the back saves each character before it is overwritten.
    for (int32_t i = text.Count() - 1; i > position; --i) *text.Get(i) = *text.Get(i - 1);

    TCharData& inserted = *text.Get(position);
    inserted.code = code;
    inserted.left = inserted.right;
    for (TLineHandle& line : page.lines) {
        if (line.first > position) ++line.first;
        if (line.last >= position) ++line.last;
    }
    return true;
}

bool IsSeparatorChar(char code) {
    constexpr std::string_view kSeparators = " ,.;:(){}[]$#=_&|!>+*</-\t\n\r\"'\\";
    static_assert(kSeparators.size() == 30);
    return kSeparators.find(code) != std::string_view::npos;
}

bool IsOneLetterWord(char code) {
    return std::string_view("iwzIWZ").find(code) != std::string_view::npos;
}
