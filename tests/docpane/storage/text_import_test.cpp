// Plain text becoming lines and pages.
#include "docpane/storage/text_import.h"

#include <gtest/gtest.h>

namespace {

TImportFont Typewriter() {
    TImportFont font;
    font.font.lfHeight = 40;
    font.widths.fill(20);
    return font;
}

/// Each line as "first-last@top".
std::string LinesOf(const TOCRContainer& page) {
    std::string lines;
    for (const TLineHandle& line : page.lines) {
        lines +=
            std::to_string(line.first) + "-" + std::to_string(line.last) + "@" + std::to_string(line.y) + " ";
    }
    return lines;
}

TEST(Typesetter, CutsTextIntoLinesAndPages) {
    // Blank lines take up height but not the page's count: "b" is in the fifth row, at 4 * 40 =
    // 160, yet is the second line. In the last case the top, 819 * 40 = 32,760, would still fit in
    // 16 bits with a sign, but the bottom at 32,800 would not, so "b" is left for the next page.
    const struct {
        const char* what;
        std::string text;
        int32_t linesPerPage;
        const char *lines, *rest;
    } cases[] = {
        {"no line feed at the end", "ab", 1, "0-1@0 ", ""},
        {"blank lines do not count", "a\r\n\n \n\nb\nc", 2, "0-0@0 1-1@160 ", "c"},
        {"a long line", std::string(300, 'x'), 9, "0-256@0 257-299@40 ", ""},
        {"wider than 16 bits", "a" + std::string(2000, ' ') + "b", 9, "0-0@0 1-1@40 ", ""},
        {"higher than 16 bits", "a" + std::string(819, '\n') + "b", 9, "0-0@0 ", "b"},
    };
    for (const auto& c : cases) {
        TOCRContainer page;
        EXPECT_EQ(SetTextPage(c.text, Typewriter(), c.linesPerPage, page), c.rest) << c.what;
        EXPECT_EQ(LinesOf(page), c.lines) << c.what;
    }
}

TEST(Typesetter, PlacesCharactersBetweenTheirEdges) {
    using Characters = std::vector<TCharData>;
    TOCRContainer paged, unpaged;
    SetTextPage("a\1b c\td", Typewriter(), 1, paged);
    // A visible character moves on by its width and 2, a space by its width of 20, and the control
    // character by nothing: "c" is at 22 + 22 + 20 = 64.
    EXPECT_EQ(Characters(paged.text.begin(), paged.text.end()),
              (Characters{{'a', 0, 0, 20}, {'b', 22, 22, 42}, {'c', 64, 64, 84}, {'d', 206, 206, 226}}));

    SetUnpagedText("a\tb\r\nc\rd", Typewriter(), unpaged);
    EXPECT_EQ(unpaged.text.Get(1)->origin, 105);
    // Lines without pages are 44 apart here, not 40.
    EXPECT_EQ(LinesOf(unpaged), "0-1@0 2-2@44 ");
}

}  // namespace
