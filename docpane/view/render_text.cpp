// The recognised text, and the search hits on it.
#include <algorithm>
#include <optional>

#include "docpane/view/drawing.h"
#include "docpane/view/page_renderer.h"
#include "docpane/view/text_measure.h"

namespace {

/// Heights in window pixels. Text this small cannot be read, and is shown as a bar.
constexpr int32_t kTallestBar = 3;
// DrawSearchHits compares this with the scaled height as ScaleFont gives it; at 2 pixels or less a
// hit gets neither fill nor text.
constexpr int32_t kTallestUnmarkedFont = 2;
constexpr int32_t kTallestSmallFont = 24;

// DrawSearchMark writes white text on this colour and black text on the approximate one.
constexpr COLORREF kExactHit = RGB(0, 0, 255);
constexpr COLORREF kApproximateHit = RGB(0, 255, 0);

/// GDI rounds small glyphs down, so a scaled font is made a little larger.
LOGFONTA ReadableFont(LOGFONTA scaled) {
    scaled.lfOutPrecision = OUT_TT_PRECIS;
    scaled.lfQuality = PROOF_QUALITY;
    // A height of 24 becomes 26, and 25 also becomes 26. The width stays as scaled.
    scaled.lfHeight += scaled.lfHeight <= kTallestSmallFont ? 2 : 1;
    return scaled;
}

// The view points at the byte inside the character, so the character must outlive it.
std::string_view CodeOf(const TCharData& character) {
    return TextOfBytes({&character.code, 1});
}

/// Up to the next character, unless a word gap lies between them.
int32_t HitCellEnd(const TCharData& character, const TCharData* next, int32_t fontWidth) {
    // The last character of a line has no neighbour to reach to, so its cell is one font width.
    if (!next) return character.origin + fontWidth;
    const bool wide =
        std::string_view("MWmw").find(static_cast<char>(character.code)) != std::string_view::npos;
    // With a font width of 10 and an origin of 100, a next character at 120 is no gap and the cell
    // ends at 120. One at 125 is a gap, and the cell ends at 115. After a wide letter the limit is
    // 30, so 125 ends the cell there.
    const bool beforeGap = next->origin - character.origin > (wide ? 3 : 2) * fontWidth;
    return beforeGap ? Truncate(character.origin + 1.5 * fontWidth) : next->origin;
}

/// For each character the first line that has it, or null.
std::vector<const TLineHandle*> LinesOfCharacters(const TOCRContainer& page) {
    std::vector<const TLineHandle*> lines(page.text.Count());
    for (const TLineHandle& line : page.lines) {
        // The range is cut to the characters that exist, because the result is indexed by it. A
        // character in no line keeps its null, which DrawSearchHits skips.
        for (int32_t i = std::max(line.first, 0); i <= line.last && i < page.text.Count(); ++i) {
            if (!lines[i]) lines[i] = &line;
        }
    }
    return lines;
}

}  // namespace

void TPageRenderer::DrawRecognisedText() const {
    // Declared before the saved context, so that the pen is destroyed after it; a GDI pen must not
    // be deleted while it is selected.
    const TOwnedPen barPen(CreatePen(PS_SOLID, kTallestBar, kGrey));
    const TSavedContext saved(dc_);
    SelectObject(dc_, barPen.Get());
    SetBkMode(dc_, TRANSPARENT);

    // Each emplace first destroys the previous font in use, so one selection ends before the next
    // begins.
    std::optional<TFontInUse> inUse;
    const LOGFONTA* selected = nullptr;
    for (const TLineHandle& line : text_.lines) {
        const LOGFONTA* font = text_.fonts.Get(line.font);
        // DrawLineAsBar and DrawLine dereference both end characters without a test, so a line
        // that lacks either must stop here.
        if (!font || !font->lfFaceName[0] || !text_.text.Get(line.first) || !text_.text.Get(line.last))
            continue;
        const LOGFONTA scaled = map_.ScaleFont(*font);
        // The test uses the height before ReadableFont enlarges it: a scaled height of 3 gives a
        // bar, 4 gives text in a font of height 6.
        if (scaled.lfHeight <= kTallestBar) {
            DrawLineAsBar(line);
            continue;
        }
        // Font records are compared by address, so a run of lines with the same record creates the
        // font once.
        if (font != selected) inUse.emplace(dc_, ReadableFont(scaled));
        selected = font;
        DrawLine(line, font->lfHeight);
    }
}

void TPageRenderer::DrawLineAsBar(const TLineHandle& line) const {
    const POINT start = {text_.text.Get(line.first)->origin, line.y};
    if (!map_.IsPointVisible(start)) return;
    map_.MoveTo(start);
    map_.LineTo({text_.text.Get(line.last)->origin, line.y});
}

void TPageRenderer::DrawLine(const TLineHandle& line, int32_t height) const {
    // The last character's origin says nothing of its width, so two font heights are added to the
    // right and below.
    const RECT reach = {text_.text.Get(line.first)->origin, line.y,
                        text_.text.Get(line.last)->origin + 2 * height, line.y + 2 * height};
    if (!map_.IsRectVisible(reach)) return;
    for (int32_t i = line.first; i <= line.last; ++i) {
        const TCharData& character = *text_.text.Get(i);
        // DT_NOPREFIX prints an ampersand as itself, and DT_NOCLIP lets a glyph that ReadableFont
        // enlarged run over its box.
        map_.DrawText(CodeOf(character), {character.left, line.y + 1, character.right, line.y + 1 + height},
                      DT_CENTER | DT_NOCLIP | DT_NOPREFIX);
    }
}

void TPageRenderer::DrawSearchHits() const {
    if (look_.searchMarks.empty()) return;
    const TSavedContext saved(dc_);
    SetBkMode(dc_, TRANSPARENT);

    std::optional<TFontInUse> inUse;
    const LOGFONTA* selected = nullptr;
    const std::vector<const TLineHandle*> lines = LinesOfCharacters(text_);
    for (const TSearchMark& mark : look_.searchMarks) {
        // Get is asked first because the table has entries only for existing characters; a mark
        // beyond the text would index outside it.
        const TLineHandle* line = text_.text.Get(mark.character) ? lines[mark.character] : nullptr;
        if (!line) continue;
        const LOGFONTA* font = text_.fonts.Get(line->font);
        if (!font || map_.ScaleFont(*font).lfHeight <= kTallestUnmarkedFont) continue;
        if (font != selected) inUse.emplace(dc_, map_.ScaleFont(*font));
        selected = font;
        DrawSearchMark(mark, *line, *font);
    }
}

void TPageRenderer::DrawSearchMark(const TSearchMark& mark, const TLineHandle& line,
                                   const LOGFONTA& font) const {
    const TCharData& character = *text_.text.Get(mark.character);
    // Null at the end of the line, so that the cell does not stretch to a character of the next
    // line.
    const TCharData* next = mark.character < line.last ? text_.text.Get(mark.character + 1) : nullptr;
    const POINT origin = {character.origin, line.y};

    const TOwnedBrush brush(CreateSolidBrush(mark.approximate ? kApproximateHit : kExactHit));
    map_.FillRect({origin.x, origin.y, HitCellEnd(character, next, font.lfWidth), origin.y + font.lfHeight},
                  brush.Get());
    // The fill comes before this test, so a cell that starts outside the view still shows its
    // visible part.
    if (!map_.IsPointVisible(origin)) return;
    SetTextColor(dc_, mark.approximate ? kBlack : kWhite);
    map_.TextOut(origin, CodeOf(character));
}
