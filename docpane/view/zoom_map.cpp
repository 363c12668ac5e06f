/*
 * Chooses the part of the page to show and converts between page units and window pixels.
 * Recompute takes a rectangle round the centre, fits it to the window, widens it into the strips
 * left over and clips it to the page. The conversions read the source, destination and scale that
 * this leaves, so a new window rectangle or centre affects them only after Recompute.
 */
#include "docpane/view/zoom_map.h"

#include <algorithm>

#include "docpane/storage/page_content.h"

namespace {

constexpr float kWholePageZoom = 1.03f;
// The inverse of the zoom-out factor, so a step in and a step out cancel, apart from rounding and
// the limits.
constexpr double kZoomInFactor = 0.5555555555555556;
constexpr double kZoomOutFactor = 1.8;
constexpr double kClosestZoomIn = 0.05;
constexpr double kClosestAreaZoom = 0.15;
constexpr float kFarthestZoom = 5;
/// Leaves a margin round the area that is zoomed onto.
constexpr double kAreaMargin = 1.1;

/// GDI rasterises a whole glyph however little of it shows, and a stored page can ask for any size.
constexpr LONG kLargestFont = 4096;

template <class Convert>
RECT ConvertCorners(const RECT& rect, Convert convert) {
    const POINT first = convert(POINT{rect.left, rect.top});
    const POINT last = convert(POINT{rect.right, rect.bottom});
    return {first.x, first.y, last.x, last.y};
}

}  // namespace

void TPG_ZoomMap::SetPage(const RECT& page) {
    page_ = page;
    // The centre must be set before SetZoom, which recomputes the view from it.
    centre_ = {page.right / 2, page.bottom / 2};
    SetZoom(kWholePageZoom);
}

void TPG_ZoomMap::SetCentre(POINT centre) {
    // A negative value becomes 1 and one beyond the edge becomes edge - 1; a value on the edge
    // stays.
    const auto inside = [](LONG value, LONG edge) {
        if (value < 0) value = 1;
        return value > edge ? edge - 1 : value;
    };
    centre_ = {inside(centre.x, page_.right), inside(centre.y, page_.bottom)};
}

void TPG_ZoomMap::SetZoom(float zoom) {
    zoom_ = zoom;
    Recompute();
}

void TPG_ZoomMap::Recompute() {
    ComputeSourceRect();
    // FitToWindow sets the scale and destination that the next two steps adjust. Clipping comes
    // last because the source may still reach beyond the page, as it does at the whole-page zoom.
    ExtendIntoSlack(FitToWindow());
    ClipToPage();
}

void TPG_ZoomMap::ZoomIn(POINT at) {
    // The point is converted while the old scale still holds; SetZoom replaces the mapping.
    SetCentre(ToPage(at));
    // The limit is tested before the step: 0.06 still goes to about 0.033, and from there only the
    // centre moves.
    SetZoom(zoom_ > static_cast<float>(kClosestZoomIn) ? static_cast<float>(zoom_ * kZoomInFactor) : zoom_);
}

void TPG_ZoomMap::ZoomOut(POINT at) {
    SetCentre(ToPage(at));
    SetZoom(std::min(static_cast<float>(zoom_ * kZoomOutFactor), kFarthestZoom));
}

void TPG_ZoomMap::ZoomToRect(const RECT& area) {
    const float across = static_cast<float>(WidthOf(area)) / WidthOf(window_);
    const float down = static_cast<float>(HeightOf(area)) / HeightOf(window_);
    // The larger share wins, so the whole area fits. In a window of 800 by 600, an area of 400 by
    // 150 gives 0.5 and 0.25, hence a factor of 0.55.
    const auto factor = static_cast<float>(std::max(across, down) * kAreaMargin);
    const RECT onPage = ToPageRect(area);
    SetCentre({(onPage.left + onPage.right) / 2, (onPage.top + onPage.bottom) / 2});
    SetZoom(std::max(zoom_ * factor, static_cast<float>(kClosestAreaZoom)));
}

// The last column and row are inclusive: a page width of 1000 at zoom 0.5 round x = 500 gives 250
// to 749.
void TPG_ZoomMap::ComputeSourceRect() {
    const float halfWidth = 0.5f * zoom_ * WidthOf(page_);
    const float halfHeight = 0.5f * zoom_ * HeightOf(page_);
    source_ = {Truncate(centre_.x - halfWidth), Truncate(centre_.y - halfHeight),
               Truncate(centre_.x + halfWidth - 1), Truncate(centre_.y + halfHeight - 1)};
}

TPG_ZoomMap::TSlack TPG_ZoomMap::FitToWindow() {
    // Lengths below 1 count as 1, so an empty window or page does not cause a division by zero.
    const auto side = [](int32_t length) { return static_cast<float>(std::max(length, 1)); };
    const float width = side(WidthOf(window_)), height = side(HeightOf(window_));
    const float sourceWidth = side(WidthOf(source_)), sourceHeight = side(HeightOf(source_));

    scale_ = height / sourceHeight;
    // A source of 300 by 300 in a window of 800 by 600 gets scale 2 and is 600 wide. The slack is
    // 100 on each side, and the destination runs from 100 to 699.
    if (scale_ * sourceWidth <= width) {
        const float slack = (width - scale_ * sourceWidth) * 0.5f;
        destination_ = {Truncate(slack), 0, Truncate(width - slack - 1), Truncate(height - 1)};
        return {true, slack};
    }
    scale_ = width / sourceWidth;
    const float slack = (height - scale_ * sourceHeight) * 0.5f;
    destination_ = {0, Truncate(slack), Truncate(width - 1), Truncate(height - slack - 1)};
    return {false, slack};
}

void TPG_ZoomMap::ExtendIntoSlack(TSlack slack) {
    const float reach = slack.pixels / scale_;
    const auto extend = [&](LONG RECT::*edge, float outward) {
        // Growth stops at the page edge. With 100 pixels of slack at scale 2 the reach is 50
        // units; if the page has only 30 more, the source grows by 30 and the destination by 60.
        // An edge already at or past the page's does not move.
        const float growth = std::min(reach, outward * (page_.*edge - source_.*edge));
        if (growth <= 0) return;
        source_.*edge = Truncate(source_.*edge + outward * growth);
        destination_.*edge = Truncate(destination_.*edge + outward * growth * scale_);
    };
    extend(slack.horizontal ? &RECT::right : &RECT::bottom, 1);
    extend(slack.horizontal ? &RECT::left : &RECT::top, -1);
}

void TPG_ZoomMap::ClipToPage() {
    const auto moveEdge = [&](LONG RECT::*edge, LONG to) {
        // The destination moves first, since it needs the old source edge. A left edge of -15 at
        // scale 0.5 moves the destination by 7.5 pixels before truncation.
        destination_.*edge = Truncate(destination_.*edge + (to - source_.*edge) * scale_);
        source_.*edge = to;
    };
    for (const auto edge : {&RECT::left, &RECT::top}) moveEdge(edge, std::max<LONG>(source_.*edge, 0));
    for (const auto edge : {&RECT::right, &RECT::bottom})
        moveEdge(edge, std::min(source_.*edge, page_.*edge));
}

POINT TPG_ZoomMap::ToWindow(POINT point) const {
    return {Truncate((point.x - source_.left) * scale_ + destination_.left),
            Truncate((point.y - source_.top) * scale_ + destination_.top)};
}

POINT TPG_ZoomMap::ToPage(POINT point) const {
    return {Truncate((point.x - destination_.left) / scale_ + source_.left),
            Truncate((point.y - destination_.top) / scale_ + source_.top)};
}

RECT TPG_ZoomMap::ToWindowRect(const RECT& rect) const {
    return ConvertCorners(rect, [this](POINT corner) { return ToWindow(corner); });
}

RECT TPG_ZoomMap::ToPageRect(const RECT& rect) const {
    return ConvertCorners(rect, [this](POINT corner) { return ToPage(corner); });
}

SIZE TPG_ZoomMap::ScaleSize(SIZE size) const {
    return {Truncate(size.cx * scale_), Truncate(size.cy * scale_)};
}

LOGFONTA TPG_ZoomMap::ScaleFont(LOGFONTA font) const {
    const SIZE size = ScaleSize({font.lfWidth, font.lfHeight});
    // Clamped on both sides because LOGFONT sizes may be negative.
    font.lfWidth = std::clamp(size.cx, -kLargestFont, kLargestFont);
    font.lfHeight = std::clamp(size.cy, -kLargestFont, kLargestFont);
    return font;
}

POINT TPG_ZoomMap::UnitsToPixels(POINT point) const {
    const double pixelsPerUnit = 1000.0 / ResolutionFactor(*header_);
    return {Truncate(point.x * pixelsPerUnit), Truncate(point.y * pixelsPerUnit)};
}

POINT TPG_ZoomMap::PixelsToUnits(POINT point) const {
    const double unitsPerPixel = ResolutionFactor(*header_) * 0.001;
    return {Truncate(point.x * unitsPerPixel), Truncate(point.y * unitsPerPixel)};
}

RECT TPG_ZoomMap::PixelsToUnitsRect(const RECT& rect) const {
    return ConvertCorners(rect, [this](POINT corner) { return PixelsToUnits(corner); });
}

bool TPG_ZoomMap::IsRectVisible(const RECT& rect) const {
    RECT common;
    // An empty source, as before the first Recompute, counts everything as visible. IntersectRect
    // does not count rectangles that merely touch, whereas IsPointVisible includes the right and
    // bottom edges.
    return IsRectEmpty(&source_) || IntersectRect(&common, &rect, &source_);
}

bool TPG_ZoomMap::IsPointVisible(POINT point) const {
    return point.x >= source_.left && point.x <= source_.right && point.y >= source_.top &&
           point.y <= source_.bottom;
}
