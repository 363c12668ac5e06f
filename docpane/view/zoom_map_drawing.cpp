// The zoom map's drawing operations.
#include <algorithm>

#include "docpane/view/drawing.h"
#include "docpane/view/zoom_map.h"
#include "foundation/code_page.h"

void TPG_ZoomMap::TextOut(POINT at, std::string_view text) const {
    // Only the position is mapped. The glyph size comes from the font in the context, which the
    // caller must have scaled with ScaleFont.
    const POINT mapped = ToWindow(at);
    const std::wstring wide = ToWide(text);
    TextOutW(dc_, mapped.x, mapped.y, wide.data(), static_cast<int>(wide.size()));
}

void TPG_ZoomMap::DrawText(std::string_view text, const RECT& rect, UINT format) const {
    // A copy, because DrawTextW takes a rectangle that it may change.
    RECT mapped = ToWindowRect(rect);
    const std::wstring wide = ToWide(text);
    DrawTextW(dc_, wide.data(), static_cast<int>(wide.size()), &mapped, format);
}

void TPG_ZoomMap::MoveTo(POINT point) const {
    const POINT mapped = ToWindow(point);
    MoveToEx(dc_, mapped.x, mapped.y, nullptr);
}

void TPG_ZoomMap::LineTo(POINT point) const {
    const POINT mapped = ToWindow(point);
    ::LineTo(dc_, mapped.x, mapped.y);
}

void TPG_ZoomMap::DrawFrame(const RECT& rect, bool filled) const {
    const RECT mapped = ToWindowRect(rect);
    if (!filled) return DrawOutline(dc_, mapped);
    // Rectangle leaves out the right and bottom edges, so one pixel is added to include them.
    Rectangle(dc_, mapped.left, mapped.top, mapped.right + 1, mapped.bottom + 1);
}

void TPG_ZoomMap::FillRect(const RECT& rect, HBRUSH brush) const {
    RECT mapped = ToWindowRect(rect);
    // The mapped edges count as part of the area, but GDI excludes them: 10 to 19 must be passed
    // as 10 to 20 to fill ten columns.
    ++mapped.right;
    ++mapped.bottom;
    ::FillRect(dc_, &mapped, brush);
}

void TPG_ZoomMap::FillBlack(const RECT& rect) const {
    const RECT mapped = ToWindowRect(rect);
    ::FillRect(dc_, &mapped, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// Inverting the same rectangle twice restores the pixels.
void TPG_ZoomMap::InvertRect(const RECT& rect) const {
    const RECT mapped = ToWindowRect(rect);
    ::InvertRect(dc_, &mapped);
}

void TPG_ZoomMap::DrawRowLines(int32_t x1, int32_t x2, int32_t y, int32_t extraRows) const {
    const POINT start = ToWindow({x1, y});
    // LineTo does not draw its end point, so the line is led to the column after x2.
    const LONG end = ToWindow({x2 + 1, 0}).x;
    const LONG lastRow = std::min(start.y + extraRows, window_.bottom);
    // Limited to the window, so rows outside it cost no drawing. With two extra rows, a start at
    // 50 draws 50, 51 and 52.
    for (LONG row = std::max(start.y, window_.top); row <= lastRow; ++row) {
        MoveToEx(dc_, start.x, row, nullptr);
        ::LineTo(dc_, end, row);
    }
}
