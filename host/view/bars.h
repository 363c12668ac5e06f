// TBars: the controls round the pane. Above it the search; below it the status, the page number and Cancel.
#pragma once

#include <windows.h>

#include <string>

class TBars {
public:
    /// What the controls send in WM_COMMAND. The button sends IDCANCEL.
    enum Control { kPattern = 100, kMatchCase, kTolerant };

    explicit TBars(HWND parent);
    ~TBars() { DeleteObject(font_); }
    TBars(const TBars&) = delete;
    TBars& operator=(const TBars&) = delete;

    /// Places the controls in a client area of this size, and returns what is left of it.
    RECT Arrange(int width, int height) const;

    /// The library draws its progress bar into this window.
    HWND Status() const { return status_; }
    void Say(const std::wstring& text) const { SetWindowTextW(status_, text.c_str()); }
    void SetPageLabel(const std::wstring& text) const { SetWindowTextW(page_, text.c_str()); }
    /// Swaps the search for the Cancel button.
    void SetBusy(bool busy) const;

    HWND PatternBox() const { return pattern_; }
    /// Selects all of the pattern, so that typing replaces it.
    void FocusPattern() const;
    std::wstring Pattern() const;
    bool IsOn(Control box) const { return IsDlgButtonChecked(parent_, box); }
    void SetVerdict(const std::wstring& text) const { SetWindowTextW(verdict_, text.c_str()); }

private:
    HWND Add(const wchar_t* kind, const wchar_t* text, DWORD style, int id = 0, DWORD exStyle = 0) const;

    HWND parent_;
    HFONT font_;
    HWND label_, pattern_, matchCase_, tolerant_, verdict_;
    HWND status_, page_, cancel_;
};
