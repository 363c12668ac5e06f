// The two modal dialogs of the viewer. The host has control while one is open, so give them a copy to edit
// and nothing that lies in a page.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

struct TPG_SubUserData;

/// IDOK, with the five strings and the ticked bits in `field`; IDCANCEL; or -1 when there is no dialog.
INT_PTR EditFieldParams(HWND owner, TPG_SubUserData& field);

/// True after OK, with at most 255 characters in `newText`.
bool EditRecognisedText(HWND owner, std::string_view oldText, std::string& newText);
