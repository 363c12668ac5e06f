/*
 * Sets plain text as lines of placed characters on a page. Both entry points feed a TTypesetter,
 * which holds the pen position and the index of the open line's first character. EndLine turns the
 * characters stored since then into a line and moves the pen down, so text becomes part of a line
 * only once that has run.
 */
#include "docpane/storage/text_import.h"

#include <algorithm>

namespace {

constexpr int32_t kLongestLine = 257;

struct TSpacing {
    int32_t blanksPerTab;
    /// In widths of a full stop.
    double letterGap;
    /// In heights of the font.
    double linePitch;
};
constexpr TSpacing kPagedSpacing = {6, 0.1, 1.0}, kUnpagedSpacing = {4, 0.25, 1.1};

class TTypesetter {
public:
    TTypesetter(const TImportFont& font, const TSpacing& spacing, TOCRContainer& page)
        : font_(font),
          page_(page),
          tab_(spacing.blanksPerTab * font.widths[' ']),
          letterGap_(static_cast<int32_t>(spacing.letterGap * font.widths['.'])),
          linePitch_(static_cast<int32_t>(spacing.linePitch * font.font.lfHeight)) {
        page.fonts.Append(font.font);
    }

    int32_t LineLength() const { return page_.text.Count() - first_; }

    /// Whether the open line, or a new one of full length, is within the reach of a stored page.
    bool HasRoom() const { return top_ + linePitch_ <= INT16_MAX && first_ + kLongestLine <= INT16_MAX; }

    void Put(char code) {
        // Blanks move the pen but store no character, so they do not count in LineLength, and a
        // line of blanks leaves no record.
        if (code == ' ' || code == '\t') return Advance(code == ' ' ? font_.widths[' '] : tab_);
        const int32_t width = font_.widths[code];
        // This comes before the left edge is taken, so a character that would pass 32767 starts at
        // 0 on a new line.
        if (x_ + width > INT16_MAX) EndLine();
        const auto left = static_cast<int16_t>(x_);
        page_.text.Append({code, left, left, static_cast<int16_t>(x_ + width)});
        Advance(width + letterGap_);
    }

    void EndLine() {
        if (LineLength() > 0) page_.lines.Append({first_, page_.text.Count() - 1, 0, 0, top_});
        first_ = page_.text.Count();
        x_ = 0;
        // An empty line moves down too, which keeps the gap of blank lines on the page.
        top_ += linePitch_;
    }

private:
    void Advance(int32_t width) { x_ = std::min<int32_t>(x_ + width, INT16_MAX); }

    const TImportFont& font_;
    TOCRContainer& page_;
    int32_t tab_, letterGap_, linePitch_;
    int32_t x_ = 0, top_ = 0, first_ = 0;
};

}  // namespace

std::string_view SetTextPage(std::string_view text, const TImportFont& font, int32_t lines,
                             TOCRContainer& page) {
    TTypesetter setter(font, kPagedSpacing, page);
    // The prefix is removed after the line is ended, so with 2 lines "a\nb\nc" returns "c".
    for (; !text.empty() && page.lines.Count() < lines && setter.HasRoom(); text.remove_prefix(1)) {
        const char code = text.front();
        if (code >= ' ' || code == '\t') setter.Put(code);
        if (code == '\n' || setter.LineLength() == kLongestLine) setter.EndLine();
    }
    setter.EndLine();
    return text;
}

void SetUnpagedText(std::string_view text, const TImportFont& font, TOCRContainer& page) {
    TTypesetter setter(font, kUnpagedSpacing, page);
    for (; !text.empty() && setter.HasRoom(); text.remove_prefix(1)) {
        // Line feeds are skipped, so a "\r\n" pair ends one line.
        if (text.front() == '\r') {
            setter.EndLine();
        } else if (text.front() != '\n') {
            setter.Put(text.front());
        }
    }
}
