/*
 * Works out which part of a box the mouse is on, which rectangle a drag has reached, and how to
 * show it. The table of handles serves all three, so hit-testing, stretching and drawing agree on
 * which edges a handle stands for. A drag never changes the stored rectangle: TrackerGetRect
 * derives the result from it and the two points every time.
 */
#include "docpane/editing/tracker.h"

#include <algorithm>
#include <array>

#include "docpane/storage/coordinates.h"
#include "docpane/view/drawing.h"

namespace {

/// Where a handle lies along one axis. Dragging it moves the edge that it lies on.
enum class Side { Near, Middle, Far };

struct THandle {
    Hit hit;
    Side across, down;
};

// HitTest takes the first match, so the corners come before the sides: on a tiny box their squares
// overlap.
constexpr THandle kHandles[] = {
    {Hit::TopLeft, Side::Near, Side::Near}, {Hit::BottomLeft, Side::Near, Side::Far},
    {Hit::TopRight, Side::Far, Side::Near}, {Hit::BottomRight, Side::Far, Side::Far},
    {Hit::Top, Side::Middle, Side::Near},   {Hit::Bottom, Side::Middle, Side::Far},
    {Hit::Left, Side::Near, Side::Middle},  {Hit::Right, Side::Far, Side::Middle},
};

/// `farEdge` is 1 for a box that includes its right and bottom edges, and 0 for one that does not.
RECT SquareOf(const THandle& handle, const RECT& box, LONG farEdge) {
    // For a box from 10 to 110 with farEdge 0, the squares start at 10, 57 and 105. With farEdge 1
    // the far one starts at 106 and so covers pixel 110.
    const auto start = [farEdge](Side side, LONG first, LONG last) {
        if (side == Side::Middle) return (first + last - kHandleSize) / 2;
        return side == Side::Near ? first : last + farEdge - kHandleSize;
    };
    const LONG left = start(handle.across, box.left, box.right);
    const LONG top = start(handle.down, box.top, box.bottom);
    return {left, top, left + kHandleSize, top + kHandleSize};
}

RECT Stretched(RECT box, Hit hit, POINT by) {
    for (const THandle& handle : kHandles) {
        if (handle.hit != hit) continue;
        // Edges may cross here: a left edge at 10 dragged by 60 passes a right edge at 50. The
        // caller's Normalize turns 70..50 into 50..70.
        if (handle.across != Side::Middle) (handle.across == Side::Near ? box.left : box.right) += by.x;
        if (handle.down != Side::Middle) (handle.down == Side::Near ? box.top : box.bottom) += by.y;
    }
    return box;
}

}  // namespace

Hit TPG_Tracker::HitTest(const RECT& box, POINT at) {
    // PtInRect finds nothing in a box whose edges are crossed, so the box must be normalized.
    if (!PtInRect(&box, at)) return Hit::Outside;
    for (const THandle& handle : kHandles) {
        const RECT square = SquareOf(handle, box, 0);
        if (PtInRect(&square, at)) return handle.hit;
    }
    return Hit::Inside;
}

RECT TPG_Tracker::Normalize(const RECT& rect) {
    // The pairs refer to the fields of rect, which lives until the result has been copied out of
    // them.
    const auto [left, right] = std::minmax(rect.left, rect.right);
    const auto [top, bottom] = std::minmax(rect.top, rect.bottom);
    return {left, top, right, bottom};
}

std::optional<RECT> TrackerGetRect(const TPG_Tracker& tracker) {
    const auto [from, to] = std::array{tracker.anchor, tracker.current};
    const POINT by = {to.x - from.x, to.y - from.y};
    RECT box = tracker.rectangle;
    switch (tracker.mode) {
        case TrackerMode::Selected: return box;
        // A rubber band comes from the two points alone; the stored rectangle plays no part.
        case TrackerMode::RubberBand: return TPG_Tracker::Normalize({from.x, from.y, to.x, to.y});
        case TrackerMode::Moving: OffsetRect(&box, by.x, by.y); return box;
        case TrackerMode::Resizing: return TPG_Tracker::Normalize(Stretched(box, tracker.hit, by));
        default: return std::nullopt;
    }
}

void DrawTrackerFrame(HDC dc, const RECT& rect, bool handles) {
    const TSavedContext saved(dc);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // With a black pen, whose bits are all 0, this mode inverts the pixels under the line, so a
    // second drawing undoes the first.
    SetROP2(dc, R2_NOTXORPEN);
    const RECT inner = Inflated(rect, handles ? -1 : -2);
    DrawOutline(dc, rect);
    // The outlines must not coincide, or the second would wipe out the first. Without handles a
    // gap is left between them.
    DrawOutline(dc, inner);
    if (!handles) return;
    for (const THandle& handle : kHandles) {
        const RECT square = SquareOf(handle, inner, 1);
        InvertRect(dc, &square);
    }
}
