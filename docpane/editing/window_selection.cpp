// Finding, selecting and placing the page's components.
#include "docpane/window/pg_window.h"

namespace {

/// A component's frame reaches this far beyond its box.
constexpr int32_t kFrameMargin = 2;

}  // namespace

int32_t TPG_Window::FindComponentAt(POINT at, RECT& box) const {
    for (int32_t index = 0; index < page_.users.Count(); ++index) {
        const TPG_UserComponent& component = *page_.users.Item(index);
        if (component.IsText() && component.field.HasStyle(kHiddenStyle) && !modes_.IsDesignMode()) continue;
        box = map_.ToWindowRect(component.Box());
        if (PtInRect(&box, at)) return index;
    }
    return -1;
}

int32_t TPG_Window::ComponentAtPoint(POINT at) const {
    RECT box;
    return FindComponentAt(at, box);
}

bool TPG_Window::IsStaticComponent(int32_t index) const {
    const TPG_UserComponent* component = page_.users.Item(index);
    return !component || !component->TakesInput();
}

bool TPG_Window::SelectAtPoint(POINT at) {
    RECT box;
    tracker_.index = tracker_.CanSelect(true) ? FindComponentAt(at, box) : -1;
    if (tracker_.HasSelection()) tracker_.rectangle = box;
    return tracker_.HasSelection();
}

void TPG_Window::SelectComponent(int32_t index) {
    const TPG_UserComponent* component = page_.users.Item(index);
    // What is being typed belongs to the component that is selected now.
    if (!component || editor_.IsOpen()) return;
    InvalidateTracker();
    tracker_.rectangle = map_.ToWindowRect(component->Box());
    tracker_.index = index;
    tracker_.mode = TrackerMode::Selected;
    InvalidateTracker();
}

void TPG_Window::Deselect() {
    if (editor_.IsOpen() && !CommitAndKeep()) return;
    DropTracker();
    UpdateWindow(window_);
}

void TPG_Window::DropTracker() {
    InvalidateTracker();
    tracker_.Reset();
    ReleaseMouse();
}

void TPG_Window::ArmNewNote() {
    if (IsPageEmpty()) return;
    Deselect();
    LeaveZoomMode();
    tracker_.tool = Tool::Note;
}

void TPG_Window::MoveSelected(const RECT& to) {
    if (TPG_UserComponent* component = Selected()) component->MoveBoxTo(map_.ToPage({to.left, to.top}));
    SelectComponent(tracker_.index);
}

void TPG_Window::ResizeSelected(const RECT& to) {
    if (TPG_UserComponent* component = Selected()) component->SetBox(map_.ToPageRect(to));
    SelectComponent(tracker_.index);
}

void TPG_Window::InvalidateTracker() const {
    if (tracker_.mode == TrackerMode::Idle) return;
    // The handles of a small box stick out of it.
    const RECT frame = TrackerGetRect(tracker_).value_or(tracker_.rectangle);
    InvalidateBox(Inflated(TPG_Tracker::Normalize(frame), kHandleSize));
}

// Both erase: an image covers neither the window's margins nor, in fill mode, what lay on its white.
void TPG_Window::InvalidateBox(const RECT& box) const {
    const RECT area = Inflated(box, kFrameMargin);
    InvalidateRect(window_, &area, TRUE);
}

void TPG_Window::InvalidateAll() const {
    InvalidateRect(window_, nullptr, TRUE);
}
