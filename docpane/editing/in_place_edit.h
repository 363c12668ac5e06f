// TInPlaceEdit: the EDIT control that lies over a note or field while its text is typed.
#pragma once

#include <string>
#include <string_view>

#include "foundation/gdi_handles.h"

class TInPlaceEdit {
public:
    struct TSetup {
        /// In window pixels, with its far edges.
        RECT box;
        LOGFONTA font;
        /// ES_LEFT, ES_CENTER or ES_RIGHT.
        DWORD alignment;
        std::string text;
    };

    bool IsOpen() const { return window_ != nullptr; }

    /// Shows the control with all its text selected, has `procedure` hear its messages and gives it the
    /// focus.
    void Open(HWND parent, const TSetup& setup, WNDPROC procedure);
    /// The procedure hears no more from here on, so not of the focus that the control loses either.
    void Close();
    void MoveTo(const RECT& box) const;

    std::string Text() const;
    /// In the parent's pixels; right and bottom are exclusive.
    RECT Bounds() const;

    /// Moves the caret behind the selection, in place of the line break that the Enter key being pressed
    /// would put over it. False, with nothing done, when no text is selected.
    bool CollapseSelection(LPARAM keyData);
    /// Hands a message to the control's own procedure.
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND window_ = nullptr;
    WNDPROC previous_ = nullptr;
    TOwnedFont font_;
    /// A key's character is already on its way when its key-down is handled.
    bool dropsLineBreak_ = false;
};
