/*
 * Turns bytes into a page image, and builds sample scripts in the same format. PaintScript reads a
 * TPageSetup, then hands each TStroke and its data to a TScriptPainter, which draws it until a
 * budget for the whole page is spent. Text uses glyphs that FontOf casts once and keeps for the
 * life of the process. TScriptWriter is the inverse of the reader, so the two must agree on the
 * packed layouts. Numbers out of range are wrapped or clamped rather than refused, so that most
 * changed bytes still paint something.
 */
#include "tests/fuzz/page_script.h"

#include <algorithm>
#include <array>
#include <optional>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "foundation/code_page.h"
#include "tests/support/page_painter.h"
#include "trainer/sheets/type_case.h"
#include "trainer/sheets/typefaces.h"

namespace {

/// A page's sides are read modulo kSideRange, as the inputs found so far were, and kept to what a page can
/// be.
constexpr int32_t kSideRange = 1 << 17, kLargestArea = 1 << 22;
/// What a script may paint in all, in pixels and glyphs.
constexpr int64_t kPixelBudget = kLargestArea, kPixelsOfAGlyph = 5000;

constexpr int kFontClasses = 4;
// Every typeface class is combined with every size, which makes 16 fonts.
constexpr double kEms[] = {42, 50, 24, 110};
constexpr uint8_t kHalfCovered = 128;

// The stored byte is taken modulo Count, so 7 means Frame. Reordering or adding shapes changes
// what existing scripts paint.
enum class Shape : uint8_t { Text, Block, Frame, Hole, Pixels, Count };

#pragma pack(push, 1)
// Copied straight from the script, 14 bytes with no padding. A change to a field or its order
// gives saved inputs another meaning.
struct TStroke {
    Shape shape;
    uint16_t x, y;
    /// For text: its font class and size, and what is added to every advance.
    int16_t width, height;
    /// The stroke is painted again so many times, moved on by so much.
    uint8_t repeats;
    // Signed, so repeated strokes can also move left or up.
    int8_t xShift, yShift;
    /// Rows that text falls in 256 columns.
    int8_t slope;
    // The number of data bytes that follow. A Frame also takes its thickness from it: 1 + length %
    // 8, so 1 without data.
    uint8_t length;
};
#pragma pack(pop)

struct TGlyph {
    int32_t advance = 0;
    /// Of black pixels, from the origin.
    std::vector<RECT> runs;
};

// Reduces a grey glyph to horizontal runs of black pixels, which PaintText can draw as rectangles
// one row high. A character the typeface lacks becomes an empty glyph with no advance.
TGlyph CastGlyph(const TTypeCase& typeCase, char32_t character) {
    if (!typeCase.Has(character)) return {};
    TRandom random(0);
    const TGlyphImage image = typeCase.Cast(character, 0, 0, random);
    TGlyph glyph = {static_cast<int32_t>(typeCase.Advance(character)), {}};
    for (int32_t i = 0; i < std::ssize(image.coverage); ++i) {
        if (image.coverage[i] < kHalfCovered) continue;
        // The coverage is stored row by row: in an image 10 wide, index 23 is column 3 of row 2.
        const int32_t x = image.left + i % image.width, y = image.top + i / image.width;
        // The row is compared too. Otherwise a run that ends at column 2 would take in a black
        // pixel at column 3 of the next row.
        const bool continues =
            !glyph.runs.empty() && glyph.runs.back().top == y && glyph.runs.back().right == x;
        // A new run starts with no width, and the increment below counts its first pixel like any
        // other.
        if (!continues) glyph.runs.push_back({x, y, x, y + 1});
        ++glyph.runs.back().right;
    }
    return glyph;
}

using TFont = std::array<TGlyph, 256>;

// Casts a font on first use and keeps it, so the returned reference stays valid while other fonts
// are added.
const TFont& FontOf(uint16_t number) {
    static std::array<std::optional<TFont>, kFontClasses * std::size(kEms)> fonts;
    // Any number finds a font: 13 gives class 1 at 110 per em, and -1 arrives as 65,535 and gives
    // font 15.
    number %= fonts.size();
    if (!fonts[number]) {
        TRandom random(number);
        const TTypeCase typeCase(PickTypeface(number % kFontClasses, random),
                                 {.em = kEms[number / kFontClasses]});
        TFont& font = fonts[number].emplace();
        // Codes below the space keep their empty glyphs, so control bytes in a text paint nothing.
        for (size_t code = ' '; code < font.size(); ++code) font[code] = CastGlyph(typeCase, UnicodeOf(code));
    }
    return *fonts[number];
}

// Paints strokes on one page and charges each against a common budget, so that a short script with
// many repeats cannot take unbounded time. Take hands over the finished page and comes last.
class TScriptPainter {
public:
    TScriptPainter(int32_t width, int32_t height) : painter_(width, height) {}

    void Paint(const TStroke& stroke, ByteView data) {
        const TRKDib& page = painter_.Page();
        // A stroke's coordinates, of 16 bits, reach over the whole of any page.
        POINT at = {stroke.x % page.Width(), stroke.y % page.Height()};
        // The first painting is not a repeat, so 0 repeats paint once. The budget is tested only
        // between paintings and the last may overrun it: 255 glyphs cost 1,275,000, so such a text
        // is painted at most four times.
        for (int i = 0; i <= stroke.repeats && budget_ > 0; ++i) {
            PaintOnce(stroke, data, at);
            // The position is not wrapped again, so later copies can leave the page.
            at = {at.x + stroke.xShift, at.y + stroke.yShift};
        }
    }

    TRKDib Take() { return painter_.Take(); }

private:
    void PaintOnce(const TStroke& stroke, ByteView data, POINT at) {
        const auto shape =
            static_cast<Shape>(static_cast<int>(stroke.shape) % static_cast<int>(Shape::Count));
        if (shape == Shape::Text) return PaintText(stroke, data, at);

        // std::abs works on the promoted int, so -32,768 becomes 32,768 without overflow.
        const int32_t width = std::min<int32_t>(std::abs(stroke.width), painter_.Page().Width());
        const int32_t height = std::min<int32_t>(std::abs(stroke.height), painter_.Page().Height());
        // Adding one to each side makes even an empty shape cost something.
        budget_ -= (width + 1) * (height + 1);
        if (shape == Shape::Block) return painter_.Rect(at.x, at.y, width, height);
        if (shape == Shape::Frame) return painter_.Frame(at.x, at.y, width, height, 1 + stroke.length % 8);
        PaintPixels(shape == Shape::Hole ? ByteView() : data, at, width, height);
    }

    // Reuses the stroke's size fields: `width` is the font number and `height` the tracking.
    void PaintText(const TStroke& stroke, ByteView text, POINT at) {
        const TFont& font = FontOf(stroke.width);
        int32_t x = 0;
        for (const uint8_t code : text) {
            // The row is set once for each glyph, so glyphs stay upright while the line slopes.
            // With a slope of 8, a glyph 320 columns along lies 10 rows lower.
            const int32_t y = at.y + x * stroke.slope / 256;
            for (const RECT& run : font[code].runs)
                painter_.Rect(at.x + x + run.left, y + run.top, run.right - run.left, 1);
            // Only the low byte of the height counts: -3 stays -3, but 300 becomes 44. A negative
            // sum moves the pen back.
            x += font[code].advance + static_cast<int8_t>(stroke.height);
            // A flat price, charged for empty glyphs too, so a long text of blanks also uses up
            // the budget.
            budget_ -= kPixelsOfAGlyph;
        }
    }

    /// The bits are used over and over, which makes halftones and mazes. Without any, all is white.
    void PaintPixels(ByteView bits, POINT at, int32_t width, int32_t height) {
        size_t bit = 0;
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x, ++bit) {
                // Takes the lowest bit of each byte first. The count runs on from row to row: with
                // three bytes and a width of 151, each row starts 7 bits further into the pattern,
                // as 151 % 24 is 7.
                const bool black = !bits.empty() && (bits[bit / 8 % bits.size()] >> bit % 8 & 1);
                painter_.Page().SetPixel(at.x + x, at.y + y, !black);
            }
        }
    }

    TPagePainter painter_;
    int64_t budget_ = kPixelBudget;
};

class TScriptWriter {
public:
    TScriptWriter(uint32_t width, uint32_t height, bool straighten = false) {
        out_.Write(TPageSetup{width, height, 2, 2, 8, straighten});
    }

    // Sets `length` from the data, whatever the stroke held. The field is one byte, so data must
    // not exceed 255 bytes.
    TScriptWriter& Add(TStroke stroke, std::string_view data = {}) {
        stroke.length = static_cast<uint8_t>(data.size());
        out_.Write(stroke);
        out_.Put(BytesOfText(data));
        return *this;
    }

    TScriptWriter& Text(uint16_t x, uint16_t y, std::string_view text, int16_t font = 0, int16_t tracking = 0,
                        uint8_t repeats = 0, int8_t slope = 0) {
        // Repeats are painted 55 rows apart, like the lines of a column.
        return Add({Shape::Text, x, y, font, tracking, repeats, 0, 55, slope, 0}, text);
    }

    TScriptWriter& Box(Shape shape, uint16_t x, uint16_t y, int16_t width, int16_t height,
                       std::string_view data = {}) {
        return Add({shape, x, y, width, height, 0, 0, 0, 0, 0}, data);
    }

    Bytes Script() { return out_.Release(); }

private:
    TByteWriter out_;
};

}  // namespace

// The width is settled first and then limits the height: 70,000 columns leave at most 4,194,304 /
// 70,000 = 59 rows. As the width stays below 131,072, that quotient is at least 32.
TScriptedPage PaintScript(ByteView script) {
    TByteReader in(script);
    const auto setup = in.Read<TPageSetup>();
    const int32_t width = std::clamp<int32_t>(setup.width % kSideRange, 1, kMaxPageSide);
    const int32_t height =
        std::clamp<int32_t>(setup.height % kSideRange, 1, std::min(kMaxPageSide, kLargestArea / width));
    TScriptPainter painter(width, height);
    while (in.Remaining() > 0) {
        const auto stroke = in.Read<TStroke>();
        // A length that reaches past the end is cut, so a shortened script still paints its last
        // stroke with the data that is left.
        painter.Paint(stroke, in.Take(std::min<size_t>(stroke.length, in.Remaining())));
    }
    return {setup, painter.Take()};
}

TSeeds SampleScripts() {
    constexpr std::string_view kPolish = "Zażółć gęślą jaźń, Łoś!"_cp;
    constexpr std::string_view kEnglish = "\"It's 12:30; why?\" (fi-ne)";
    TSeeds scripts;
    for (int16_t font = 0; font < kFontClasses; ++font) {
        scripts.push_back(TScriptWriter(600, 150)
                              .Text(20, 50, kPolish, font)
                              .Text(20, 105, kEnglish, font, -font)
                              .Script());
    }
    scripts.push_back(TScriptWriter(500, 200, true).Text(20, 50, "minimum warmth", 0, -3, 1, 8).Script());
    scripts.push_back(TScriptWriter(600, 420)
                          .Text(20, 100, "Title", 13)
                          .Text(20, 190, "one column", 0, 0, 3)
                          .Box(Shape::Block, 290, 150, 3, 220)
                          .Text(330, 190, "and two", 2, 0, 1)
                          .Box(Shape::Pixels, 330, 280, 151, 101, "\x37\x9A\xE1")
                          .Script());
    scripts.push_back(TScriptWriter(400, 120)
                          .Box(Shape::Frame, 5, 5, 390, 110)
                          .Text(20, 70, "broken letters", 1)
                          .Box(Shape::Hole, 20, 58, 300, 2)
                          .Script());
    // The second text starts just short of column 32,768 and runs past what a signed 16-bit
    // coordinate can hold. The height of 59 is the most this width allows.
    scripts.push_back(
        TScriptWriter(70'000, 59).Text(16'300, 42, kEnglish).Text(32'700, 42, kPolish).Script());
    // The same for rows: the four lines start at 32,700, 32,755, 32,810 and 32,865.
    scripts.push_back(TScriptWriter(120, 34'000).Text(5, 32'700, "down", 0, 0, 3).Script());
    return scripts;
}
