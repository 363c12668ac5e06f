/*
 * Lays an EDIT control over a box and puts the caller's procedure in front of the control's own.
 * Messages reach the caller's procedure first, which hands on what it does not want through
 * PassOn. Close takes that procedure out again before it destroys the window. Window calls can run
 * other code midway, so window_ is read anew or emptied early.
 */
#include "docpane/editing/in_place_edit.h"

#include "docpane/editing/window_text.h"
#include "docpane/storage/coordinates.h"
#include "foundation/code_page.h"
#include "foundation/module.h"
#include "foundation/text_font.h"

namespace {

constexpr DWORD kStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE;

WNDPROC SwapProcedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

void TInPlaceEdit::Open(HWND parent, const TSetup& setup, WNDPROC procedure) {
    const RECT& box = setup.box;
    window_ =
        CreateWindowExW(0, L"EDIT", ToWide(setup.text).c_str(), kStyle | setup.alignment, box.left, box.top,
                        WidthOf(box), HeightOf(box), parent, nullptr, LibraryInstance(), nullptr);
    if (!window_) return;
    previous_ = SwapProcedure(window_, procedure);
    dropsLineBreak_ = false;
    font_ = CreateTextFont(setup.font);
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
    // From 0 to -1 selects everything, so typing replaces the old text.
    SendMessageW(window_, EM_SETSEL, 0, -1);
    // The messages above already went through the new procedure, which may have closed the editor.
    if (window_) SetFocus(window_);
}

void TInPlaceEdit::Close() {
    // Emptied first, so that a second Close during the destruction finds nothing to do.
    const HWND window = std::exchange(window_, nullptr);
    if (!window) return;
    // Kept until the function ends, as the control uses the font until it is destroyed.
    const TOwnedFont font = std::move(font_);
    SwapProcedure(window, previous_);
    DestroyWindow(window);
}

void TInPlaceEdit::MoveTo(const RECT& box) const {
    MoveWindow(window_, box.left, box.top, WidthOf(box), HeightOf(box), TRUE);
}

std::string TInPlaceEdit::Text() const {
    return WindowText(window_);
}

RECT TInPlaceEdit::Bounds() const {
    RECT bounds = {};
    GetWindowRect(window_, &bounds);
    // The rectangle is mapped as two points, hence the 2.
    MapWindowPoints(HWND_DESKTOP, GetParent(window_), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

bool TInPlaceEdit::CollapseSelection(LPARAM keyData) {
    DWORD first = 0, last = 0;
    PassOn(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    if (first == last) return false;
    PassOn(WM_KEYDOWN, VK_END, keyData);
    PassOn(WM_KEYUP, VK_END, keyData);
    // Set after the End key has gone through PassOn, which clears the flag on any key-down.
    dropsLineBreak_ = true;
    return true;
}

LRESULT TInPlaceEdit::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN || message == WM_CHAR) {
        // The exchange stands first so that any key-down or character clears the flag; a later
        // Enter is then not swallowed.
        if (std::exchange(dropsLineBreak_, false) && message == WM_CHAR && wParam == '\r') return 0;
    }
    return window_ ? CallWindowProcW(previous_, window_, message, wParam, lParam) : 0;
}
