/*
 * Builds the main window and turns its messages, keys and mouse input into calls on the menus, the
 * bars, the pane and the document. Messages reach Handle by way of Procedure, which finds the
 * frame through a pointer in the window's user data; keys go through TakeKey before they are
 * dispatched. While busy_ is set, commands are dropped and closing is put off. Escape, Cancel and
 * closing raise cancel_, which a running recognition watches.
 */
#include "frame.h"

#include <windowsx.h>

#include <algorithm>

namespace {

constexpr SIZE kFirstSize = {900, 1000};

HWND CreateFrameWindow(WNDPROC procedure) {
    WNDCLASSW frame = {};
    frame.lpfnWndProc = procedure;
    frame.hInstance = GetModuleHandleW(nullptr);
    frame.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    frame.hCursor = LoadCursor(nullptr, IDC_ARROW);
    frame.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    frame.lpszClassName = kProgramName;
    RegisterClassW(&frame);
    // CreateMenu gives an empty menu bar, which TMenuBar::Add later finds with GetMenu and fills.
    // The size is cut to the usable screen: where that is 1366 by 705, the window becomes 900 by
    // 705.
    return CreateWindowW(kProgramName, kProgramName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, 0,
                         std::min<int>(kFirstSize.cx, GetSystemMetrics(SM_CXFULLSCREEN)),
                         std::min<int>(kFirstSize.cy, GetSystemMetrics(SM_CYFULLSCREEN)), nullptr,
                         CreateMenu(), frame.hInstance, nullptr);
}

}  // namespace

// The window must be declared and made first, because the menus, the bars and the pane all take
// its handle, and the document takes the pane's.
TFrame::TFrame()
    : window_(CreateFrameWindow(Procedure)),
      menus_(window_),
      bars_(window_),
      pane_(window_),
      document_(pane_.Handle()) {
    RK_SetLang(english_);
    // This replaces the whole extended style. The new edge takes effect when WM_SIZE places the
    // pane with SWP_FRAMECHANGED.
    SetWindowLongW(pane_.Handle(), GWL_EXSTYLE, WS_EX_STATICEDGE);
    AddFileMenu();
    AddPageMenu();
    AddViewMenu();
    AddExportMenu();
    AddToolsMenu();
    // Set last, so that messages sent during construction find a null pointer and go to
    // DefWindowProcW instead of a half-built frame.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

bool TFrame::Show(int how) {
    if (!window_ || !pane_.Handle()) return false;
    // The menus were added after the window was made, so the bar has to be drawn again.
    DrawMenuBar(window_);
    ShowWindow(window_, how);
    UpdateWindow(window_);
    return true;
}

LRESULT CALLBACK TFrame::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* frame = reinterpret_cast<TFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (frame && frame->Handle(message, wParam, lParam)) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

bool TFrame::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE: {
            // A minimised window reports an empty client area, and arranging the bars in it would
            // spoil the layout.
            if (wParam == SIZE_MINIMIZED) return true;
            const RECT rest = bars_.Arrange(LOWORD(lParam), HIWORD(lParam));
            SetWindowPos(pane_.Handle(), nullptr, rest.left, rest.top, rest.right - rest.left,
                         rest.bottom - rest.top, SWP_NOZORDER | SWP_FRAMECHANGED);
            return true;
        }
        case WM_SETFOCUS:
            // During a recognition the frame keeps the focus itself, or Escape would not arrive at
            // WM_KEYDOWN below.
            if (!busy_) SetFocus(pane_.Handle());
            return true;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) cancel_ = 1;
            return true;
        case WM_PARENTNOTIFY:
            if (LOWORD(wParam) == WM_LBUTTONDOWN) OnClick({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return true;
        case WM_MOUSEWHEEL: OnWheel(wParam); return true;
        case WM_INITMENU: menus_.Update(busy_); return true;
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return true;
        // Counted as handled even if the user stays, since DefWindowProcW would destroy the
        // window.
        case WM_CLOSE: Close(); return true;
        case WM_DESTROY: PostQuitMessage(0); return true;
        default: return false;
    }
}

bool TFrame::TakeKey(MSG& message) {
    if (message.hwnd == bars_.PatternBox() && message.message == WM_KEYDOWN) {
        if (message.wParam == VK_RETURN) ShowNextMatch();
        if (message.wParam == VK_ESCAPE) {
            SetWindowTextW(bars_.PatternBox(), L"");
            SetFocus(pane_.Handle());
        }
        // A key taken here is neither translated nor dispatched, so the pattern box never sees it.
        if (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE) return true;
    }
    return menus_.TakeShortcut(message);
}

void TFrame::OnCommand(int id, int notification) {
    // Comes before the busy test, because cancelling matters just when other commands are refused.
    if (id == IDCANCEL) cancel_ = 1;
    if (busy_) return;
    // An edit box sends several notifications; only a change of its text starts a search.
    const bool typed = id == TBars::kPattern && notification == EN_CHANGE;
    if (typed || id == TBars::kMatchCase || id == TBars::kTolerant) Search();
    menus_.Run(id);
}

/// The pane knows keys and scroll bars, but no wheel.
void TFrame::OnWheel(WPARAM state) {
    // Fine wheels send parts of a step, so the rest is kept between messages. Three turns of 40
    // make one step of 120; a turn of -150 makes one step down and leaves -30.
    wheelRest_ += GET_WHEEL_DELTA_WPARAM(state);
    while (std::abs(wheelRest_) >= WHEEL_DELTA) {
        const bool up = wheelRest_ > 0;
        wheelRest_ -= up ? WHEEL_DELTA : -WHEEL_DELTA;
        if (state & MK_CONTROL) {
            PressKey(up ? VK_ADD : VK_SUBTRACT);
        } else {
            SendMessageW(pane_.Handle(), state & MK_SHIFT ? WM_HSCROLL : WM_VSCROLL,
                         up ? SB_LINEUP : SB_LINEDOWN, 0);
        }
    }
}

/// The pane does not take the focus by itself, and its editor must keep it.
void TFrame::OnClick(POINT point) {
    const HWND pane = pane_.Handle();
    if (!busy_ && ChildWindowFromPoint(window_, point) == pane && !IsChild(pane, GetFocus())) SetFocus(pane);
}

// A busy frame must outlive the recognition that runs on it, so closing is only noted here, and
// Recognise posts WM_CLOSE again when it ends.
void TFrame::Close() {
    if (busy_) {
        cancel_ = 1;
        closeWhenIdle_ = true;
    } else if (MayDropDocument()) {
        DestroyWindow(window_);
    }
}

// Sent straight to the pane, so it works wherever the focus is.
void TFrame::PressKey(WPARAM key) const {
    SendMessageW(pane_.Handle(), WM_KEYDOWN, key, 0);
}

void TFrame::Complain(const std::wstring& text) const {
    MessageBoxW(window_, text.c_str(), kProgramName, MB_OK | MB_ICONWARNING);
}

bool TFrame::Confirm(const std::wstring& question) const {
    return MessageBoxW(window_, question.c_str(), kProgramName, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}
