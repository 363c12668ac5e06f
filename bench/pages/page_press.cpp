/*
 * Sets text as words, breaks the words into lines, inks their type onto a page of floats and has
 * that page scanned, spelling the truth string from the same lines. The lines must be set before
 * the page is made, because its height depends on where they end. One random source serves first
 * the casting of the type and then the scan, so a change in the order of those calls changes the
 * page that a given seed yields.
 */
#include "bench/pages/page_press.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "foundation/code_page.h"
#include "trainer/sheets/sheet.h"
#include "trainer/sheets/type_case.h"

namespace {

constexpr double kPointsPerInch = 72;
/// A4 and its margins, in inches.
constexpr double kPageWidth = 8.27, kPageHeight = 11.69, kMargin = 1.0;
/// In ems.
constexpr double kIndent = 1.5, kParagraphGap = 0.5;

constexpr char32_t kLigatureFi = 0xFB01, kLigatureFl = 0xFB02;

/// One piece of type, which stands for two characters when it is a ligature, and where it starts in its word.
struct TSort {
    char32_t glyph;
    double x;
};

struct TWord {
    // What the truth string spells. Each ligature makes the sorts one fewer than these.
    std::u32string characters;
    std::vector<TSort> sorts;
    double width = 0;
};

struct TLine {
    std::vector<const TWord*> words;
    double left = 0, gap = 0, baseline = 0;
};

// Good for one Print: the lines and words pile up in the members and are not cleared. The layout
// and the random source are held by reference and must outlive the press.
class TPress {
public:
    TPress(const TPageLayout& layout, TRandom& random)
        : layout_(layout),
          random_(random),
          em_(layout.points / kPointsPerInch * layout.dpi),
          type_(layout.typeface, Cut()) {}

    TPrintedPage Print(std::u32string_view text) {
        const double end = SetLines(text);
        const auto width = static_cast<int32_t>(kPageWidth * layout_.dpi);
        // The page grows when the text runs past A4. At 300 dpi, an end of 3,600 pixels is 12
        // inches, and the margin makes it 13, or 3,900 pixels.
        const auto height =
            static_cast<int32_t>(std::max(kPageHeight, end / layout_.dpi + kMargin) * layout_.dpi);
        page_ = {width, height, std::vector<float>(static_cast<size_t>(width) * height)};

        TPrintedPage printed;
        for (const TLine& line : lines_) {
            double pen = line.left;
            for (const TWord* word : line.words) {
                for (const TSort& sort : word->sorts) Ink(sort.glyph, pen + sort.x, line.baseline);
                // Words are told apart by address, so a word that repeats the line's first one
                // still gets its space.
                if (word != line.words.front()) printed.truth += ' ';
                // Spelled from the characters, not the sorts, so that a ligature reads as its two
                // letters.
                for (const char32_t character : word->characters) {
                    AppendUtf8(printed.truth, PlainForm(character));
                }
                pen += word->width + line.gap;
            }
            printed.truth += '\n';
        }
        printed.image = Scan(std::move(page_), layout_.wear, random_);
        return printed;
    }

private:
    TCut Cut() const {
        TCut cut;
        cut.em = em_;
        cut.spread = layout_.spread;
        return cut;
    }

    /// Returns the baseline below the last line.
    double SetLines(std::u32string_view text) {
        double baseline = kMargin * layout_.dpi + em_;
        // The <= lets an empty last paragraph through, and the step past the text's end stops the
        // loop. For "a\nb" the starts are 0 and 2, then 4 ends it.
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            // The words are stored before they are broken into lines, since the lines keep their
            // addresses.
            words_.push_back(SetWords(text.substr(start, end - start)));
            baseline = BreakLines(words_.back(), baseline);
            // Empty paragraphs and the last one get the gap too. At 12 points, 300 dpi and a
            // leading of 1.2 it is 0.5 * 1.2 * 50 = 30 pixels.
            if (!layout_.indents) baseline += kParagraphGap * layout_.leading * em_;
            start = end + 1;
        }
        return baseline;
    }

    std::vector<TWord> SetWords(std::u32string_view paragraph) {
        std::vector<TWord> words;
        for (size_t start = 0; start < paragraph.size();) {
            const size_t end = std::min(paragraph.find(' ', start), paragraph.size());
            std::u32string characters(paragraph.substr(start, end - start));
            // Characters without type go before the word is set, so the image and the truth lose
            // the same ones. A word left empty is dropped, as are the empty pieces between doubled
            // spaces, so no stray gap is set.
            std::erase_if(characters, [&](char32_t character) { return !type_.Has(character); });
            if (!characters.empty()) words.push_back(SetWord(characters));
            start = end + 1;
        }
        return words;
    }

    TWord SetWord(const std::u32string& characters) {
        TWord word{characters, {}, 0};
        for (size_t i = 0; i < characters.size(); ++i) {
            const char32_t next = i + 1 < characters.size() ? characters[i + 1] : 0;
            const char32_t ligature = next == 'i' ? kLigatureFi : kLigatureFl;
            // In "ffi" the first f is followed by another f and stays plain, and the second joins
            // the i. Without type for the ligature, the two letters are set apart.
            if (layout_.ligatures && characters[i] == 'f' && (next == 'i' || next == 'l') &&
                type_.Has(ligature)) {
                word.sorts.push_back({ligature, word.width});
                word.width += type_.Advance(ligature);
                ++i;
            } else {
                word.sorts.push_back({characters[i], word.width});
                // Kerning applies only towards a following character, and none is added after a
                // ligature.
                word.width += type_.Advance(characters[i]) + (next ? type_.Kerning(characters[i], next) : 0);
            }
        }
        return word;
    }

    /// Fills lines greedily and returns the baseline below the last.
    double BreakLines(const std::vector<TWord>& words, double baseline) {
        const double space = type_.Advance(' '), measure = layout_.measure * layout_.dpi;
        for (size_t first = 0; first < words.size();) {
            TLine line;
            line.left = kMargin * layout_.dpi + (layout_.indents && first == 0 ? kIndent * em_ : 0);
            // An indent narrows the room by its own width, so the right edge stays where it is on
            // the other lines.
            const double room = measure - (line.left - kMargin * layout_.dpi);
            // The first word is taken without a check, so a word wider than the column gets a line
            // of its own and the loop still moves on.
            double used = words[first].width;
            size_t end = first + 1;
            while (end < words.size() && used + space + words[end].width <= room)
                used += space + words[end++].width;
            for (size_t i = first; i < end; ++i) line.words.push_back(&words[i]);
            const size_t gaps = end - first - 1;
            // The paragraph's last line and a line of one word keep the plain space. Elsewhere the
            // slack is shared out: with a room of 1,000, 940 used, 4 gaps and a space of 15, each
            // gap is 15 + 60 / 4 = 30.
            line.gap =
                layout_.justified && end < words.size() && gaps > 0 ? space + (room - used) / gaps : space;
            line.baseline = baseline;
            lines_.push_back(std::move(line));
            baseline += layout_.leading * em_;
            first = end;
        }
        return baseline;
    }

    void Ink(char32_t glyph, double x, double baseline) {
        const TGlyphImage image = type_.Cast(glyph, x, baseline, random_);
        // Type that overhangs the page is clipped. With a left of -3, the columns start at 0 and
        // the coverage is read from its fourth byte.
        for (int32_t y = std::max(image.top, 0); y < std::min(image.top + image.height, page_.height); ++y) {
            const uint8_t* coverage = &image.coverage[static_cast<size_t>(y - image.top) * image.width];
            for (int32_t x = std::max(image.left, 0); x < std::min(image.left + image.width, page_.width);
                 ++x) {
                float& ink = page_.Row(y)[x];
                // Ink adds up where pieces of type overlap, and stops at 1: 0.7 with a coverage of
                // 102, which is 0.4, gives 1.
                ink = std::min(1.0f, ink + coverage[x - image.left] / 255.0f);
            }
        }
    }

    const TPageLayout& layout_;
    TRandom& random_;
    // Pixels in an em: 12 points at 300 dpi make 50. It must be declared before type_, whose
    // initialiser calls Cut and so reads it.
    const double em_;
    const TTypeCase type_;
    /// Each paragraph's; the lines point into them.
    std::deque<std::vector<TWord>> words_;
    std::vector<TLine> lines_;
    TGreyImage page_;
};

}  // namespace

TPrintedPage PrintPage(const TPageLayout& layout, std::u32string_view text, TRandom& random) {
    return TPress(layout, random).Print(text);
}
