// The part of the page painter that sets text.
#include <algorithm>

#include "foundation/code_page.h"
#include "foundation/gdi_handles.h"
#include "imaging/image/bit_row.h"
#include "tests/support/page_painter.h"

namespace {

/// Text is drawn larger and then reduced, so that letters have their printed shapes and places, not those
/// that hinting gives them on a screen.
constexpr int kOversampling = 3;

// Keeps one device context with the font selected, so that measuring and drawing agree. Sizes
// passed in and out of the public methods are page pixels; only Draw and the bitmap it returns are
// in enlarged ones.
class TTypesetter {
public:
    // A negative height asks for the em size and not the cell height: 12 points at 300 dpi are 50
    // pixels, so the font is made with -150. The overhang is then 25 page pixels.
    explicit TTypesetter(const TTextStyle& style)
        : dc_(CreateCompatibleDC(nullptr)),
          font_(CreateFontW(-style.EmPixels() * kOversampling, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL,
                            style.italic, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_TT_PRECIS,
                            CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH,
                            ToWide(style.face).c_str())),
          selection_(dc_.Get(), font_.Get()),
          overhang_(style.EmPixels() / 2) {}

    SIZE Measure(std::string_view text) const {
        const std::wstring wide = ToWide(text);
        SIZE size{};
        GetTextExtentPoint32W(dc_.Get(), wide.c_str(), static_cast<int>(wide.size()), &size);
        return {size.cx / kOversampling, size.cy / kOversampling};
    }

    /// As many words from the start of the text as fit, and at least one.
    std::string_view FirstLine(std::string_view text, int width) const {
        // Starting at the first space guarantees a word even when it is too wide, so a caller that
        // loops always advances. The space at the break is left out of the result.
        size_t end = std::min(text.find(' '), text.size());
        while (end < text.size()) {
            const size_t next = std::min(text.find(' ', end + 1), text.size());
            if (Measure(text.substr(0, next)).cx > width) break;
            end = next;
        }
        return text.substr(0, end);
    }

    void Paint(TRKDib& page, int left, int top, std::string_view text) const {
        const SIZE size = Measure(text);
        // The cell gets a margin on all sides, since slanted or overhanging strokes can leave the
        // measured extent. Draw insets the text by the same margin, and the SetPixel below takes
        // it off again.
        const int width = size.cx + 2 * overhang_, height = size.cy + 2 * overhang_;
        const TRKDib large = Draw(text, width * kOversampling, height * kOversampling);
        for (int y = 0; y < height; ++y) {
            std::vector<uint8_t> ink(width);
            for (int i = 0; i < kOversampling; ++i) {
                ForEachBlackRun(large.RowPtr(y * kOversampling + i), 0, large.Width() - 1,
                                [&](int x1, int x2) {
                                    for (int x = x1; x <= x2; ++x) ++ink[x / kOversampling];
                                });
            }
            for (int x = 0; x < width; ++x) {
                // Each page pixel stands for 3 x 3 drawn ones, so ink runs from 0 to 9 and a pixel
                // turns black from 5 on.
                if (2 * ink[x] <= kOversampling * kOversampling) continue;
                page.SetPixel(left - overhang_ + x, top - overhang_ + y, 0);
            }
        }
    }

private:
    TRKDib Draw(std::string_view text, int width, int height) const {
        const TOwnedBitmap bitmap(CreateBitmap(width, height, 1, 1, nullptr));
        {
            // The inner scope ends the selection before FromBitmap gets the bitmap; GDI calls such
            // as GetDIBits require one that is not selected into a context.
            const TSelection selected(dc_.Get(), bitmap.Get());
            const std::wstring wide = ToWide(text);
            const int margin = overhang_ * kOversampling;
            // CreateBitmap without initial bits leaves the contents undefined, so the background
            // has to be wiped first.
            PatBlt(dc_.Get(), 0, 0, width, height, WHITENESS);
            TextOutW(dc_.Get(), margin, margin, wide.c_str(), static_cast<int>(wide.size()));
        }
        TRKDib image;
        image.FromBitmap(bitmap.Get());
        return image;
    }

    // The order of these members matters: selection_ is built from the two above it and destroyed
    // before them.
    TOwnedDC dc_;
    TOwnedFont font_;
    TSelection selection_;
    int overhang_;
};

}  // namespace

RECT TPagePainter::Text(int left, int top, std::string_view text, const TTextStyle& style) {
    const TTypesetter typesetter(style);
    typesetter.Paint(page_, left, top, text);
    // The text is recorded as given, even where its pixels fall outside the page.
    text_.append(text) += '\n';
    const SIZE size = typesetter.Measure(text);
    return {left, top, left + size.cx, top + size.cy};
}

int TPagePainter::Column(int left, int top, int width, std::string_view paragraphs, const TTextStyle& style) {
    const TTypesetter typesetter(style);
    while (!paragraphs.empty()) {
        const std::string_view paragraph = paragraphs.substr(0, paragraphs.find('\n'));
        const std::string_view line = typesetter.FirstLine(paragraph, width);
        if (!line.empty()) Text(left, top, line, style);
        top += style.LinePitch();
        if (line.size() == paragraph.size()) top += style.LinePitch() / 2;
        // Drops the line and the one separator after it, a space or '\n'; the last line has none,
        // hence the min. If "aa bb\ncc" breaks after "aa", three characters go and "bb" is next.
        // That line ends its paragraph, so it also gets the half-pitch gap.
        paragraphs.remove_prefix(std::min(line.size() + 1, paragraphs.size()));
    }
    return top;
}

TSamplePage SamplePage(const TTextStyle& style) {
    // Scales the 300 dpi size: at 150 dpi the page is 1240 by 1754 pixels, with margins of 124.
    const int width = kA4Width * style.dpi / kPaintDpi, height = kA4Height * style.dpi / kPaintDpi;
    const int margin = width / 10;
    TPagePainter painter(width, height, style.dpi);
    const int middle = painter.Column(margin, margin, width - 2 * margin, PolishProse(), style);
    painter.Column(margin, middle, width - 2 * margin, EnglishProse(), style);
    return {painter.Take(), painter.PaintedText()};
}
