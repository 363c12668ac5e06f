/*
 * Creates the controls as children of the parent window, lays them out in a bar at the top and one
 * at the bottom, and reads the search pattern back. The controls have no size until Arrange runs,
 * which is needed again for each new client size. They share one font, which TBars owns.
 */
#include "bars.h"

#include <algorithm>

namespace {

constexpr int kGap = 6, kRowHeight = 22, kBarHeight = kRowHeight + 2 * kGap;
constexpr int kLabelWidth = 32, kPatternWidth = 220, kBoxWidth = 96, kPageWidth = 100, kButtonWidth = 76;
constexpr int kLongestPattern = 254;
constexpr DWORD kOneLine = SS_CENTERIMAGE | SS_NOPREFIX | SS_ENDELLIPSIS;

HFONT MessageFont() {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace

// The order of the members makes font_ ready before the first Add, which sends it to the control.
TBars::TBars(HWND parent) : parent_(parent), font_(MessageFont()) {
    label_ = Add(L"STATIC", L"Find:", kOneLine);
    pattern_ = Add(L"EDIT", L"", ES_AUTOHSCROLL, kPattern, WS_EX_CLIENTEDGE);
    matchCase_ = Add(L"BUTTON", L"Match case", BS_AUTOCHECKBOX, kMatchCase);
    tolerant_ = Add(L"BUTTON", L"Tolerant", BS_AUTOCHECKBOX, kTolerant);
    verdict_ = Add(L"STATIC", L"", kOneLine);
    status_ = Add(L"STATIC", L"", kOneLine);
    page_ = Add(L"STATIC", L"", SS_CENTERIMAGE | SS_CENTER);
    cancel_ = Add(L"BUTTON", L"Cancel", BS_PUSHBUTTON | WS_DISABLED, IDCANCEL);
    // Keeps typed text within the buffer that Pattern reads into, 254 characters and a NUL.
    SendMessageW(pattern_, EM_SETLIMITTEXT, kLongestPattern, 0);
    CheckDlgButton(parent, kTolerant, BST_CHECKED);
}

HWND TBars::Add(const wchar_t* kind, const wchar_t* text, DWORD style, int id, DWORD exStyle) const {
    const HWND control = CreateWindowExW(exStyle, kind, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                         parent_, reinterpret_cast<HMENU>(intptr_t{id}), nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
}

RECT TBars::Arrange(int width, int height) const {
    POINT next = {kGap, kGap};
    const auto place = [&](HWND control, int controlWidth) {
        // A narrow window can leave a negative width, which counts as none.
        MoveWindow(control, next.x, next.y, std::max(controlWidth, 0), kRowHeight, FALSE);
        next.x += controlWidth + kGap;
    };
    place(label_, kLabelWidth);
    place(pattern_, kPatternWidth);
    place(matchCase_, kBoxWidth);
    place(tolerant_, kBoxWidth);
    // Takes the rest of the row: at width 800 next.x is 474, so 320 remain and the box ends 6
    // short of the edge.
    place(verdict_, width - next.x - kGap);

    next = {kGap, height - kBarHeight + kGap};
    place(status_, width - kPageWidth - kButtonWidth - 4 * kGap);
    place(page_, kPageWidth);
    place(cancel_, kButtonWidth);
    // The moves did not repaint, so everything is redrawn once here.
    RedrawWindow(parent_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // In a window too low for both bars the bottom equals the top, so the height is never
    // negative.
    return {0, kBarHeight, width, std::max(height - kBarHeight, kBarHeight)};
}

void TBars::SetBusy(bool busy) const {
    for (const HWND control : {pattern_, matchCase_, tolerant_}) EnableWindow(control, !busy);
    EnableWindow(cancel_, busy);
}

void TBars::FocusPattern() const {
    SetFocus(pattern_);
    SendMessageW(pattern_, EM_SETSEL, 0, -1);
}

std::wstring TBars::Pattern() const {
    wchar_t text[kLongestPattern + 1] = {};
    GetWindowTextW(pattern_, text, kLongestPattern + 1);
    return text;
}
