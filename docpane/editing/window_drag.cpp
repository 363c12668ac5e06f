// Dragging: rubber bands, moving and resizing.
//
// Whenever anything else can run, the screen shows TrackerGetRect inverted exactly once, but for areas that
// await painting. So the tracker is erased before it changes and drawn after, or else its area is
// invalidated.
#include <algorithm>

#include "docpane/editing/cursors.h"
#include "docpane/window/pg_window.h"

namespace {

/// A narrower or lower band is a slip of the hand.
constexpr int32_t kSmallestBand = 8;

}  // namespace

void TPG_Window::StartRubberBand(POINT at) {
    DrawTracker();
    tracker_.Reset();
    StartDrag(at, TrackerMode::RubberBand);
}

void TPG_Window::StartMove(POINT at) {
    DrawTracker();
    tracker_.Reset();
    if (SelectAtPoint(at)) StartDrag(at, TrackerMode::Moving);
}

void TPG_Window::StartResize(POINT at, Hit handle) {
    DrawTracker();
    tracker_.hit = handle;
    StartDrag(at, TrackerMode::Resizing);
}

void TPG_Window::StartDrag(POINT at, TrackerMode mode) {
    tracker_.Start(at);
    tracker_.mode = mode;
    DrawTracker();
    SetCapture(window_);
}

void TPG_Window::DragTo(POINT at) {
    DrawTracker();
    tracker_.Track(at);
    DrawTracker();
}

RECT TPG_Window::FinishDrag(POINT at) {
    DragTo(at);
    const RECT reached = TrackerGetRect(tracker_).value_or(tracker_.rectangle);
    CancelDrag();
    return reached;
}

void TPG_Window::CancelDrag() {
    if (!tracker_.IsDragging()) return;
    DrawTracker();
    tracker_.mode = tracker_.HasSelection() ? TrackerMode::Selected : TrackerMode::Idle;
    DrawTracker();
    ReleaseMouse();
}

void TPG_Window::ReleaseMouse() const {
    // A host's button that has just taken the focus from an editor holds the mouse, and needs it.
    if (GetCapture() == window_) ReleaseCapture();
}

void TPG_Window::FinishRubberBand(POINT at) {
    const RECT band = FinishDrag(at);
    if (std::min(WidthOf(band), HeightOf(band)) < kSmallestBand) return;
    switch (tracker_.tool) {
        case Tool::None:
        case Tool::Note: OpenNoteEdit(band); break;
        case Tool::Export:
            ExportSelection(band);
            UseCursor(Cursor::Cross);
            EnterZoomMode();
            break;
        case Tool::Zoom:
            map_.ZoomToRect(band);
            Refresh();
            break;
    }
}

void TPG_Window::FinishMove(POINT at) {
    const RECT box = FinishDrag(at);
    if (!EqualRect(&box, &tracker_.rectangle)) MoveSelected(box);
}

void TPG_Window::FinishResize(POINT at) {
    const RECT box = FinishDrag(at);
    if (!EqualRect(&box, &tracker_.rectangle)) ResizeSelected(box);
}

void TPG_Window::DrawTracker() const {
    if (const std::optional<RECT> frame = TrackerGetRect(tracker_)) {
        DrawTrackerFrame(TClientDC(window_).Get(), *frame, !modes_.zoom);
    }
}

void TPG_Window::RefreshTracker(HDC dc) {
    if (const TPG_UserComponent* component = Selected())
        tracker_.rectangle = map_.ToWindowRect(component->Box());
    if (const std::optional<RECT> frame = TrackerGetRect(tracker_))
        DrawTrackerFrame(dc, *frame, !modes_.zoom);
}
