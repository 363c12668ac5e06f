// The small text formats of a field's parameter string: lines of "key=value", and lists divided by ';'.
// A line ends with CR, LF, CR LF or LF CR.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Without their breaks. None for an empty text; a break at the end is followed by an empty line.
std::vector<std::string_view> TextLines(std::string_view text);
int32_t CountTextLines(std::string_view text);
/// Counted from 1. A number beyond the last line gives the last line.
std::string_view GetTextLine(std::string_view text, int32_t number);
/// The text with a space in place of each line break.
std::string OnOneLine(std::string_view text);

struct TKeyValue {
    std::string_view key, value;
};

/// At the first '='; a line without one is all key.
TKeyValue SplitKeyValue(std::string_view line);
/// The value of the first line that has the key, in whatever case.
std::string_view GetKeyValue(std::string_view key, std::string_view absent, std::string_view text);
/// Appends a line for the key unless the text has one.
void EnsureKeyValue(std::string_view key, std::string_view value, std::string& text);

/// Removes the first field, and the ';' behind it, from a list.
std::string_view TakeListField(std::string_view& list);
/// Takes `count` fields; those that the list does not have are empty.
std::vector<std::string_view> SplitFields(std::string_view& list, size_t count);
std::string Joined(const std::vector<std::string_view>& parts, char separator);
