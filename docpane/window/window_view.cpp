// Fitting the page into the window, and scrolling it. The scroll bars hold the map's centre, in page units.
#include <algorithm>
#include <optional>

#include "docpane/window/pg_window.h"

namespace {

constexpr double kLineShare = 0.05;
constexpr double kPageShare = 0.25;
constexpr float kFixedZoomUnit = 16384;

// A line is a twentieth of the range and a page a quarter: with a maximum of 2000, 100 and 500
// units. The result may lie outside the range, which Scroll corrects; no value means a code that
// moves nothing.
std::optional<int32_t> RequestedPosition(int code, int32_t position, int32_t maximum, int32_t thumb) {
    switch (code) {
        case SB_LINEUP: return position - Truncate(kLineShare * maximum);
        case SB_LINEDOWN: return position + Truncate(kLineShare * maximum);
        case SB_PAGEUP: return position - Truncate(kPageShare * maximum);
        case SB_PAGEDOWN: return position + Truncate(kPageShare * maximum);
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: return thumb;
        case SB_TOP: return 0;
        case SB_BOTTOM: return maximum + 1;
        default: return std::nullopt;
    }
}

}  // namespace

void TPG_Window::Refresh() {
    UpdateScrollBars();
    FollowViewWithEditor();
    InvalidateAll();
}

void TPG_Window::UpdateScrollBars() {
    SIZE range = page_.HasImage() || !page_.container.IsEmpty() ? page_.Extent() : SIZE{};
    // From a zoom of 1 the whole page is in view. A range of 0 to 0 makes Windows hide the bar,
    // and Scroll takes that as nothing to move.
    if (range.cx == 0 || range.cy == 0 || map_.Zoom() >= 1) range = {};
    const auto update = [this](int bar, int32_t maximum, int32_t position) {
        const SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_POS, 0, maximum, 0, position, 0};
        SetScrollInfo(window_, bar, &info, TRUE);
    };
    update(SB_HORZ, range.cx, map_.Centre().x);
    update(SB_VERT, range.cy, map_.Centre().y);
}

void TPG_Window::FitFullPage() {
    if (!page_.HasImage()) {
        if (page_.container.IsEmpty()) return;
        page_.ComputeExtents();
    }
    const SIZE extent = page_.Extent();
    map_.SetPage({0, 0, extent.cx, extent.cy});
    Refresh();
}

void TPG_Window::UseClientRect() {
    RECT client = {};
    GetClientRect(window_, &client);
    map_.SetWindowRect(client);
}

void TPG_Window::SetFixedZoom(uint32_t zoom) {
    // The unit is a float, so the division keeps fractions: 8192 gives 0.5.
    map_.SetZoom(zoom / kFixedZoomUnit);
    Refresh();
}

void TPG_Window::Scroll(int bar, int code, int32_t thumb) {
    if (!CommitAndDeselect()) return;
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(window_, bar, &info);
    const std::optional<int32_t> requested = RequestedPosition(code, info.nPos, info.nMax, thumb);
    // A hidden bar holds no centre: the whole page is in view, and stays where it is.
    if (!requested || info.nMax <= 0 || std::max(*requested, 0) == info.nPos) return;

    // The centre has to stay on the page: with a maximum of 2000 it runs from 0 to 1999, and the
    // 2001 asked for by SB_BOTTOM becomes 1999.
    POINT centre = map_.Centre();
    (bar == SB_VERT ? centre.y : centre.x) = std::clamp(*requested, 0, info.nMax - 1);
    map_.SetCentre(centre);
    // The map is brought up to date with the new centre first, because Refresh then writes the
    // map's centre back to the bars.
    map_.Recompute();
    Refresh();
}
