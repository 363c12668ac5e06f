// What the mouse does in each mode.
#include "docpane/editing/context_menu.h"
#include "docpane/editing/cursors.h"
#include "docpane/editing/keys.h"
#include "docpane/window/pg_window.h"

// A selection outlives the start of zoom mode, and is moved and resized there as in edit mode; a press
// beside an open editor only commits it. It is a press on the bare page that zooms.
void TPG_Window::OnLButtonDown(POINT at) {
    // A press that arrives during a drag is dropped, so it cannot start a second one over it.
    if (IsPageEmpty() || tracker_.IsDragging()) return;
    // Tested before fill mode and the tracker's mode, so Shift zooms in even with a selection or
    // an open editor, and leaves both as they are.
    if (modes_.zoom && IsKeyHeld(VK_SHIFT)) {
        map_.ZoomIn(at);
        return Refresh();
    }
    // In fill mode the press does nothing; OnLButtonUp commits and activates.
    if (modes_.IsFormFillMode()) return;
    if (tracker_.mode == TrackerMode::Editing) {
        ClickWhileEditing(at);
    } else if (tracker_.mode == TrackerMode::Selected) {
        PressOnSelection(at);
    } else if (modes_.zoom) {
        PressToZoom(at);
    } else {
        PressOnPage(at);
    }
}

void TPG_Window::PressToZoom(POINT at) {
    tracker_.tool = Tool::Zoom;
    StartRubberBand(at);
    UseCursor(Cursor::ZoomRect);
}

void TPG_Window::PressOnPage(POINT at) {
    // The export tool comes before the component test: its band may start on top of a component
    // without moving it.
    if (tracker_.tool == Tool::Export) return StartRubberBand(at);
    if (ComponentAtPoint(at) >= 0) {
        StartMove(at);
        // With the focus on the pane its keys reach OnKeyDown, which passes them to DesignKeyDown.
        if (modes_.IsDesignMode()) SetFocus(window_);
        return;
    }
    if (!page_.HasImage()) return;
    // A false result ends the press. After true it goes on: to the framed field if Ctrl is held
    // too, otherwise to a rubber band.
    if (IsKeyHeld(VK_SHIFT) && !AddFieldAtPoint(at)) return;
    if (IsKeyHeld(VK_CONTROL)) return AddFramedFieldAtPoint(at);
    StartRubberBand(at);
}

void TPG_Window::PressOnSelection(POINT at) {
    switch (const Hit hit = TPG_Tracker::HitTest(tracker_.rectangle, at)) {
        // The press is played again without the selection, so one click can leave a component and
        // start on another. Deselect must have taken the tracker out of Selected, or the press
        // would come straight back here.
        case Hit::Outside: Deselect(); return OnLButtonDown(at);
        case Hit::Inside: return StartMove(at);
        default: return StartResize(at, hit);
    }
}

void TPG_Window::OnMouseMove(POINT at) {
    if (tracker_.IsDragging()) {
        // A selection can be dragged in zoom mode too, so the tracker's mode tells a zoom band
        // from a move or a resize.
        if (modes_.zoom)
            UseCursor(tracker_.mode == TrackerMode::RubberBand ? Cursor::ZoomRect : Cursor::ZoomMode);
        DragTo(at);
    } else if (modes_.zoom) {
        UseCursor(IsPageEmpty() ? Cursor::Cross : Cursor::ZoomMode);
    } else if (tracker_.mode == TrackerMode::Idle) {
        SetIdleCursor(at);
    } else if (tracker_.mode == TrackerMode::Selected) {
        SetSelectedCursor(at);
    }
}

void TPG_Window::SetIdleCursor(POINT at) const {
    switch (tracker_.tool) {
        case Tool::None: return UseCursor(ComponentAtPoint(at) >= 0 ? Cursor::Arrow : Cursor::Cross);
        case Tool::Export: return UseCursor(Cursor::SelectText);
        case Tool::Note: return UseCursor(Cursor::Note);
        case Tool::Zoom: return;
    }
}

void TPG_Window::SetSelectedCursor(POINT at) const {
    if (!tracker_.CanSelect(true)) return;
    const Hit hit = TPG_Tracker::HitTest(tracker_.rectangle, at);
    if (tracker_.tool == Tool::Note && hit == Hit::Outside) return UseCursor(Cursor::Note);
    UseCursor(hit);
}

void TPG_Window::OnLButtonUp(POINT at) {
    if (IsPageEmpty()) return;
    if (modes_.IsFormFillMode()) {
        const int32_t index = ComponentAtPoint(at);
        // A commit that fails activates nothing. On the bare page the index is -1;
        // IsStaticComponent answers true when Item gives null for it, so the commit still happens
        // but nothing is activated.
        if (CommitAndDeselect() && !IsStaticComponent(index)) ActivateComponent(index);
        return;
    }
    switch (tracker_.mode) {
        case TrackerMode::RubberBand: return FinishRubberBand(at);
        case TrackerMode::Moving: return FinishMove(at);
        case TrackerMode::Resizing: return FinishResize(at);
        default: return;
    }
}

void TPG_Window::OnLButtonDblClk(POINT at) {
    if (IsPageEmpty()) return;
    // Windows sends the first click's press and release before the double click, so the modes
    // tested from here on are those which that click left.
    if (modes_.zoom) return FitFullPage();
    if (tracker_.mode == TrackerMode::Selected) return ActivateOnDoubleClick(at);
    if (tracker_.mode != TrackerMode::Idle) return;
    if (modes_.IsDesignMode()) return FinishFormLayout();
    if (page_.HasImage() || modes_.IsFormFillMode()) FitFullPage();
}

void TPG_Window::OnRButtonDown(POINT at) {
    if (modes_.zoom && !IsPageEmpty()) {
        map_.ZoomOut(at);
        Refresh();
    } else if (tracker_.mode == TrackerMode::Selected) {
        ShowContextMenu(window_, at, Selected(), modes_.IsDesignMode());
    }
}
