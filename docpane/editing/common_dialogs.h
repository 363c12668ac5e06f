// Windows' dialogs for a file, a font and a colour. Each gives nothing when the user cancels.
#pragma once

#include <optional>
#include <string>

#include "recognition/page/log_font16.h"

std::optional<std::string> AskOpenFileName(HWND owner);
std::optional<std::string> AskPictureFileName(HWND owner);
std::optional<TLogFont16> AskFont(HWND owner, TLogFont16 initial);
std::optional<COLORREF> AskColour(HWND owner);
