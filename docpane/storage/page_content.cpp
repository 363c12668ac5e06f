/*
 * Measures, rescales and clears the content of a page. Positions are in page units, which the
 * header's resolution factor ties to the image's pixels. An image settles the page's size by
 * itself; without one, ComputeExtents gathers the furthest edges of photos, lines, components and
 * pieces into the header, where Extent finds them.
 */
#include "docpane/storage/page_content.h"

#include <algorithm>

#include "docpane/storage/coordinates.h"

namespace {

constexpr uint32_t kUnitsPerInch = 400;

void Reach(SIZE& extent, LONG right, LONG bottom) {
    extent = {std::max(extent.cx, right), std::max(extent.cy, bottom)};
}

}  // namespace

int32_t ResolutionFactor(const TPageHeader& header) {
    return header.resolutionFactor != 0 ? header.resolutionFactor : kUnitFactor;
}

bool TPageContent::IsPageEmpty() const {
    return container.IsEmpty() && users.IsEmpty() && photos.IsEmpty() && !HasImage();
}

void TPageContent::Reset() {
    image.Release();
    container.Reset();
    users.Clear();
    photos.Clear();
    pieces.Release();
    searchText.Clear();
    hostBlock.Clear();
    recognised = false;
}

SIZE TPageContent::ImageExtent() const {
    const double factor = ResolutionFactor(container.Header());
    // With a factor of 2000, an image 1700 pixels wide is 1700 * 2000 * 0.001 = 3400 units wide.
    return {Truncate(image.Width() * factor * 0.001), Truncate(image.Height() * factor * 0.001)};
}

SIZE TPageContent::Extent() const {
    return HasImage() ? ImageExtent() : SIZE{container.Header().width, container.Header().height};
}

void TPageContent::ComputeExtents() {
    if (container.IsEmpty()) return;
    SIZE extent = {};
    if (!HasImage()) {
        const TOCRContainer& page = container.Page();
        for (const TFotoRect& photo : page.photos) Reach(extent, photo.right, photo.bottom);
        for (const TLineHandle& line : page.lines) {
            const LOGFONTA* font = page.fonts.Get(line.font);
            const TCharData* last = page.text.Get(line.last);
            // A line whose font or last character cannot be found adds nothing. The right end is
            // the last character's origin plus the font's width.
            if (font && last) Reach(extent, last->origin + font->lfWidth, line.y + font->lfHeight);
        }
        for (const TPG_UserComponent& component : users) Reach(extent, component.right, component.bottom);
        PiecesExtent(extent);
    }
    container.Header().width = StoredWord(extent.cx + 1);
    container.Header().height = StoredWord(extent.cy + 1);
}

void TPageContent::PiecesExtent(SIZE& extent) const {
    for (int32_t i = 0; i < pieces.Count(); ++i) {
        const RECT piece = pieces.GetPieceRect(i);
        Reach(extent, piece.right, piece.bottom);
    }
}

void TPageContent::SetResolution(uint32_t dpi) {
    container.Header().resolutionFactor = static_cast<uint16_t>(kUnitsPerInch * kUnitFactor / dpi);
    // At 200 dpi the factor is 400 * 1000 / 200 = 2000, and an edge at 150 moves to 150 * 400 /
    // 200 = 300. Multiplying before dividing loses no more than the final fraction.
    const auto scaled = [dpi](uint16_t length) { return StoredWord(length * kUnitsPerInch / dpi); };
    for (TPG_UserComponent& component : users) {
        component.SetBox({scaled(component.left), scaled(component.top), scaled(component.right),
                          scaled(component.bottom)});
        if (!component.IsText()) continue;
        TLogFont16& font = component.field.font;
        font.height = scaled(font.height);
        font.width = scaled(font.width);
    }
}

void TPageContent::CompactText() {
    TOCRContainer& page = container.Page();
    // The lines index the old text, so both lists are copied before they are cleared and refilled.
    const std::vector<TCharData> text(page.text.begin(), page.text.end());
    if (std::none_of(text.begin(), text.end(), [](const TCharData& c) { return c.code == ' '; })) return;

    const std::vector<TLineHandle> lines(page.lines.begin(), page.lines.end());
    page.text.Clear();
    page.lines.Clear();
    for (TLineHandle line : lines) {
        const int32_t first = page.text.Count();
        // A negative first index turns into a huge size_t and fails the test against the text's
        // size, so nothing is read.
        for (size_t i = line.first; i < text.size() && static_cast<int32_t>(i) <= line.last; ++i) {
            if (text[i].code != ' ' && text[i].code != '~') page.text.Append(text[i]);
        }
        // For a first line "ab c" the range 0 to 3 becomes 0 to 2; a line of blanks gets a last
        // index below its first and is dropped.
        line.first = first;
        line.last = page.text.Count() - 1;
        if (line.last >= line.first) page.lines.Append(line);
    }
}
