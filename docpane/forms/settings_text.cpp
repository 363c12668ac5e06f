#include "docpane/forms/settings_text.h"

#include <algorithm>

#include "foundation/code_page.h"

namespace {

/// Stands for the value of a key that is missing.
constexpr std::string_view kAbsent = "xjw23";

}  // namespace

std::vector<std::string_view> TextLines(std::string_view text) {
    if (text.empty()) return {};
    std::vector<std::string_view> lines;
    for (size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
    lines.push_back(text);
    return lines;
}

int32_t CountTextLines(std::string_view text) {
    return static_cast<int32_t>(TextLines(text).size());
}

std::string_view GetTextLine(std::string_view text, int32_t number) {
    const std::vector<std::string_view> lines = TextLines(text);
    if (lines.empty()) return {};
    return lines[std::clamp(number, 1, static_cast<int32_t>(lines.size())) - 1];
}

std::string OnOneLine(std::string_view text) {
    return Joined(TextLines(text), ' ');
}

TKeyValue SplitKeyValue(std::string_view line) {
    const size_t sign = line.find('=');
    if (sign == line.npos) return {line, {}};
    return {line.substr(0, sign), line.substr(sign + 1)};
}

std::string_view GetKeyValue(std::string_view key, std::string_view absent, std::string_view text) {
    for (const std::string_view line : TextLines(text)) {
        const TKeyValue entry = SplitKeyValue(line);
        if (EqualIgnoringCase(entry.key, key)) return entry.value;
    }
    return absent;
}

void EnsureKeyValue(std::string_view key, std::string_view value, std::string& text) {
    if (GetKeyValue(key, kAbsent, text) != kAbsent) return;
    text += "\r\n" + std::string(key) + '=' + OnOneLine(value);
}

std::string_view TakeListField(std::string_view& list) {
    const std::string_view field = list.substr(0, list.find(';'));
    list.remove_prefix(std::min(field.size() + 1, list.size()));
    return field;
}

std::vector<std::string_view> SplitFields(std::string_view& list, size_t count) {
    std::vector<std::string_view> fields(count);
    for (std::string_view& field : fields) field = TakeListField(list);
    return fields;
}

std::string Joined(const std::vector<std::string_view>& parts, char separator) {
    std::string text;
    for (const std::string_view part : parts) (text += part) += separator;
    if (!text.empty()) text.pop_back();
    return text;
}
