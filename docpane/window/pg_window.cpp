#include "docpane/window/pg_window.h"

namespace {

constexpr LRESULT kWantedKeys = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTALLKEYS | DLGC_WANTTAB;

/// Signed, because a drag goes on beyond the window's left and top.
POINT PointOf(LPARAM lParam) {
    return {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

}  // namespace

TPG_Window::TPG_Window(HWND window, int32_t tableIndex)
    : window_(window), tableIndex_(tableIndex), map_(page_.container.Header()) {
    UseClientRect();
}

void TPG_Window::LeavePage() {
    ++pageSerial_;
    searchTerms_.Reset();
    DropTracker();
    editor_.Close();
}

void TPG_Window::Reset() {
    LeavePage();
    modes_ = {};
    tracker_.tool = Tool::None;
    design_ = {};
    status_.SetWindow(nullptr);
    page_.Reset();
}

void TPG_Window::ReplacePage(TPageContent&& page) {
    LeavePage();
    page_ = std::move(page);
    FitFullPage();
    Refresh();
}

void TPG_Window::EnterZoomMode() {
    if (modes_.zoom) return;
    CloseInPlaceEdit();
    CancelDrag();
    // The tracker has no handles in zoom mode, and a form has a look of its own.
    modes_.form ? InvalidateAll() : InvalidateTracker();
    modes_ = {.scrollToField = modes_.scrollToField};
    tracker_.tool = Tool::None;
}

void TPG_Window::LeaveZoomMode() {
    if (!modes_.zoom) return;
    CancelDrag();
    InvalidateTracker();
    modes_.zoom = modes_.form = modes_.design = false;
    tracker_.tool = Tool::None;
}

LRESULT TPG_Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            map_.SetWindowRect({0, 0, LOWORD(lParam), HIWORD(lParam)});
            map_.Recompute();
            Refresh();
            break;
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND:
            if (EraseBackground(reinterpret_cast<HDC>(wParam))) return TRUE;
            break;
        case WM_GETDLGCODE: return kWantedKeys;
        case WM_KEYDOWN: OnKeyDown(wParam); break;
        case WM_COMMAND: OnCommand(LOWORD(wParam)); break;
        case WM_MOUSEMOVE: OnMouseMove(PointOf(lParam)); return 0;
        case WM_LBUTTONDOWN: OnLButtonDown(PointOf(lParam)); break;
        case WM_LBUTTONUP: OnLButtonUp(PointOf(lParam)); break;
        case WM_LBUTTONDBLCLK: OnLButtonDblClk(PointOf(lParam)); break;
        case WM_RBUTTONDOWN: OnRButtonDown(PointOf(lParam)); break;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != window_) CancelDrag();
            break;
        case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam), HIWORD(wParam)); return 0;
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}
