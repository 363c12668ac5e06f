#include "foundation/code_page.h"

#include <algorithm>

namespace {

constexpr std::string_view kCapitals =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZŠŚŤŽŹŁĄŞŻĽŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢ"_cp;
constexpr std::string_view kSmallLetters =
    "abcdefghijklmnopqrstuvwxyzšśťžźłąşżľŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ"_cp;
static_assert(kCapitals.size() == kSmallLetters.size());

constexpr std::array<char, 256> CaseTable(std::string_view from, std::string_view to) {
    std::array<char, 256> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<char>(i);
    for (size_t i = 0; i < from.size(); ++i) table[static_cast<size_t>(from[i])] = to[i];
    return table;
}

constexpr auto kUpper = CaseTable(kSmallLetters, kCapitals);
constexpr auto kLower = CaseTable(kCapitals, kSmallLetters);

template <class Result, class Text, class Mapping>
Result Mapped(Text text, Mapping mapping) {
    Result result(text.size(), 0);
    std::ranges::transform(text, result.begin(), mapping);
    return result;
}

}  // namespace

char ToUpper(char letter) {
    return kUpper[static_cast<size_t>(letter)];
}

char ToLower(char letter) {
    return kLower[static_cast<size_t>(letter)];
}

std::string ToUpper(std::string_view text) {
    return Mapped<std::string>(text, [](char letter) { return ToUpper(letter); });
}

std::string ToLower(std::string_view text) {
    return Mapped<std::string>(text, [](char letter) { return ToLower(letter); });
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ToUpper(x) == ToUpper(y); });
}

std::wstring ToWide(std::string_view text) {
    return Mapped<std::wstring>(text, UnicodeOf);
}

std::string FromWide(std::wstring_view text) {
    return Mapped<std::string>(text, LetterOf);
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    for (const char letter : text) AppendUtf8(utf8, UnicodeOf(letter));
    return utf8;
}

void AppendUtf8(std::string& utf8, char32_t code) {
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | code >> 6);
    } else {
        utf8 += static_cast<char>(0xE0 | code >> 12);
        utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
}

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) text += LetterOf(code_page::TakeUtf8(utf8));
    return text;
}
