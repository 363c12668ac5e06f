// The order of the layers, and those of them that are images.
#include "docpane/view/page_renderer.h"

#include <algorithm>

#include "docpane/view/drawing.h"
#include "docpane/view/text_measure.h"

namespace {

/// These three are in page units.
constexpr int32_t kBorderGap = 5;
// Compared with the shorter side: at 5 a photo without an image shows nothing, at 6 it gets a
// frame and a label.
constexpr int32_t kSmallestPlaceholder = 5;
constexpr int32_t kPlaceholderFontSize = 10;

// Only the near edges are raised to 0, so the rectangle is cut and not moved: {-20, 5, 300, 200}
// becomes {0, 5, 300, 200}.
RECT WithoutNegativeOrigin(const RECT& rect) {
    return {std::max<LONG>(rect.left, 0), std::max<LONG>(rect.top, 0), rect.right, rect.bottom};
}

}  // namespace

// Later layers cover earlier ones, so the order matters. Over an image, neither the recognised
// text nor the contents of background components are drawn. A page with neither image nor
// recognised text still shows its foreground components.
void TPageRenderer::DrawPage(const RECT& source, const RECT* clip) const {
    if (page_.IsPageEmpty()) return DrawEmptyPage();
    if (page_.HasImage()) {
        DrawPageImage(map_.Destination(), source, clip);
        DrawSearchHits();
    } else if (!page_.container.IsEmpty()) {
        DrawUserComponents(Layer::Background);
        DrawRecognisedText();
        DrawPhotos();
        DrawSearchHits();
        DrawPieces();
    }
    DrawUserComponents(Layer::Foreground);
}

void TPageRenderer::DrawBorder() const {
    if (look_.modes.IsGreyLook()) {
        // Mapped to the window first and framed afterwards, so this frame is 2 pixels wide at any
        // zoom. The gap of the plain border is added in page units, before the mapping.
        DrawRaisedFrame(dc_, map_.ToWindowRect(map_.PageRect()));
    } else {
        map_.DrawFrame(Inflated(map_.PageRect(), kBorderGap), false);
    }
}

void TPageRenderer::DrawPageImage(RECT destination, const RECT& source, const RECT* clip) const {
    destination = WithoutNegativeOrigin(destination);
    // The source comes in page units, but the image is addressed in its own pixels.
    const POINT first = map_.UnitsToPixels({source.left, source.top});
    const POINT last = map_.UnitsToPixels({source.right, source.bottom});
    const RECT pixels = WithoutNegativeOrigin({first.x, first.y, last.x, last.y});
    const bool whiten = !look_.modes.IsFormFillMode();
    if (clip) {
        page_.image.DrawClearRect(dc_, destination, pixels, whiten, WithoutNegativeOrigin(*clip));
    } else {
        page_.image.Draw(dc_, destination, pixels, whiten);
    }
}

void TPageRenderer::DrawPhotos() const {
    for (int32_t i = 0; i < text_.photos.Count(); ++i) DrawPhoto(i);
}

// The index must be below the count of photos, as the result of Get is used without a test.
void TPageRenderer::DrawPhoto(int32_t index) const {
    const TFotoRect& photo = *text_.photos.Get(index);
    const RECT rect = {photo.left, photo.top, photo.right, photo.bottom};
    if (!map_.IsRectVisible(rect)) return;
    // Stored photos are matched to their rectangles by index alone, so both lists must keep the
    // same order. The placeholder appears only when the page has no stored photos at all.
    if (!page_.photos.IsEmpty()) return DrawDibInRect(page_.photos.Entry(index), rect);

    if (std::min(WidthOf(rect), HeightOf(rect)) <= kSmallestPlaceholder) return;
    LOGFONTA font = {};
    font.lfHeight = font.lfWidth = kPlaceholderFontSize;
    SetField(font.lfFaceName, "Courier");
    const TFontInUse inUse(dc_, map_.ScaleFont(font));
    map_.DrawFrame(rect, true);
    map_.DrawText("Foto " + std::to_string(index), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TPageRenderer::DrawDibInRect(ByteView image, const RECT& onPage) const {
    DrawDib(dc_, image, map_.ToWindowRect(onPage));
}
