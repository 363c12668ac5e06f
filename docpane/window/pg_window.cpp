#include "docpane/window/pg_window.h"

namespace {

/// The tracker's frame reaches this far beyond its rectangle.
constexpr int32_t kTrackerMargin = 2;

constexpr LRESULT kWantedKeys = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTALLKEYS | DLGC_WANTTAB;

}  // namespace

TPG_Window::TPG_Window(HWND window, int32_t tableIndex)
    : window_(window), tableIndex_(tableIndex), map_(page_.container.Header()) {
    UseClientRect();
}

void TPG_Window::LeavePage() {
    ++pageSerial_;
    searchTerms_.Reset();
    tracker_.Reset();
}

void TPG_Window::Reset() {
    LeavePage();
    modes_ = {};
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
    modes_ = {.scrollToField = modes_.scrollToField};
    tracker_.tool = Tool::None;
}

void TPG_Window::LeaveZoomMode() {
    if (!modes_.zoom) return;
    modes_.zoom = modes_.form = modes_.design = false;
    tracker_.tool = Tool::None;
}

void TPG_Window::Deselect() {
    const RECT marked = Inflated(tracker_.rectangle, kTrackerMargin);
    tracker_.Reset();
    ReleaseCapture();
    InvalidateRect(window_, &marked, TRUE);
    UpdateWindow(window_);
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
        case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam), HIWORD(wParam)); return 0;
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}
