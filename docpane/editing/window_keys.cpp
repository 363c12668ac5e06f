// What the keys do while no editor has the focus.
#include "docpane/window/pg_window.h"

void TPG_Window::OnKeyDown(WPARAM key) {
    if (modes_.IsDesignMode()) return DesignKeyDown(key);
    // Keys bring no mouse position, so zooming by key is given the middle as its point: for a
    // rectangle from 0,0 to 800,600 that is 400,300.
    const POINT middle = {map_.WindowRect().right / 2, map_.WindowRect().bottom / 2};
    switch (key) {
        case VK_ESCAPE: return OnEscape();
        case VK_DELETE: return OnDelete();
        case VK_PRIOR: return Scroll(SB_VERT, SB_PAGEUP);
        case VK_NEXT: return Scroll(SB_VERT, SB_PAGEDOWN);
        // Home and End page sideways rather than jump to an edge. SB_PAGEUP and SB_PAGELEFT are
        // the same number, so this one goes left.
        case VK_HOME: return Scroll(SB_HORZ, SB_PAGEUP);
        case VK_END: return Scroll(SB_HORZ, SB_PAGEDOWN);
        case VK_LEFT: return Scroll(SB_HORZ, SB_LINEUP);
        case VK_RIGHT: return Scroll(SB_HORZ, SB_LINEDOWN);
        case VK_UP: return Scroll(SB_VERT, SB_LINEUP);
        case VK_DOWN: return Scroll(SB_VERT, SB_LINEDOWN);
        case VK_ADD: map_.ZoomIn(middle); return Refresh();
        case VK_SUBTRACT: map_.ZoomOut(middle); return Refresh();
        case VK_MULTIPLY: return FitFullPage();
        case VK_F2: CommitAndKeep(); return;
    }
}

void TPG_Window::OnEscape() {
    // In zoom mode Escape leaves the selection alone; elsewhere Deselect first commits an open
    // editor.
    if (!modes_.zoom) Deselect();
}

void TPG_Window::OnDelete() {
    if (!modes_.zoom) DeleteComponent();
}
