// Code page 1250, in which the library holds all its text whatever the machine's own code page is.
//
// Sources are UTF-8. A literal with Polish letters is converted while compiling: "Błąd"_cp, U'ł'_cp.
// Text reaches Windows through the wide functions and ToWide, never through the ANSI ones.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::is_unsigned_v<char>, "letters above 127 index tables: build with -funsigned-char");

constexpr unsigned kCodePage = 1250;

namespace code_page {

/// Bytes 0x80 to 0xFF. The five that have no character stand for the control codes of the same number.
inline constexpr std::u32string_view kUpperHalf =
    U"€\x81‚\x83„…†‡\x88‰Š‹ŚŤŽŹ"
    U"\x90‘’“”•–—\x98™š›śťžź"
    U"\xA0ˇ˘Ł¤Ą¦§¨©Ş«¬\xAD®Ż"
    U"°±˛ł´µ¶·¸ąş»Ľ˝ľż"
    U"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎ"
    U"ĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
    U"ŕáâăäĺćçčéęëěíîď"
    U"đńňóôőö÷řůúűüýţ˙";
static_assert(kUpperHalf.size() == 128);

}  // namespace code_page

constexpr char32_t UnicodeOf(char letter) {
    return letter < 0x80 ? letter : code_page::kUpperHalf[letter - 0x80];
}

/// '?' for a character that the code page does not have.
constexpr char LetterOf(char32_t letter) {
    if (letter < 0x80) return static_cast<char>(letter);
    const size_t place = code_page::kUpperHalf.find(letter);
    return place == std::u32string_view::npos ? '?' : static_cast<char>(0x80 + place);
}

namespace code_page {

/// Removes the first character from well-formed UTF-8 and returns it.
constexpr char32_t TakeUtf8(std::string_view& text) {
    const char lead = text.front();
    const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
    const std::string_view sequence = text.substr(0, length);
    for (const char next : sequence.substr(1)) letter = letter << 6 | (next & 0x3F);
    text.remove_prefix(sequence.size());
    return letter;
}

/// A literal with a character that the code page does not have does not compile.
consteval char Encode(char32_t letter) {
    if (UnicodeOf(LetterOf(letter)) != letter) throw "not in code page 1250";
    return LetterOf(letter);
}

template <size_t Size>
struct TLiteral {
    consteval TLiteral(const char (&utf8)[Size]) {
        std::string_view rest(utf8, Size - 1);
        for (size_t i = 0; !rest.empty(); ++i) text[i] = Encode(TakeUtf8(rest));
    }
    char text[Size] = {};
};

}  // namespace code_page

template <code_page::TLiteral Literal>
constexpr const char* operator""_cp() {
    return Literal.text;
}

consteval char operator""_cp(char32_t letter) {
    return code_page::Encode(letter);
}

char ToUpper(char letter);
char ToLower(char letter);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

std::wstring ToWide(std::string_view text);
std::string FromWide(std::wstring_view text);
std::string ToUtf8(std::string_view text);
/// Appends a character below U+10000 in UTF-8.
void AppendUtf8(std::string& utf8, char32_t code);
std::string FromUtf8(std::string_view utf8);
