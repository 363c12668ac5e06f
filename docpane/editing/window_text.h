// Reading what the user has typed into a control.
#pragma once

#include <windows.h>

#include <string>

#include "foundation/code_page.h"

/// All of it, however long, in code page 1250.
inline std::string WindowText(HWND control) {
    std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
    text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
    return FromWide(text);
}
