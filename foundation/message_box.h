// The one way in which the library shows a message box.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

/// Shows code page 1250 text and returns the button chosen. By default: system-modal, no owner, OK only.
int ShowMessage(std::string_view text, std::string_view caption, UINT style = MB_OK | MB_SYSTEMMODAL,
                HWND owner = nullptr);

using TMessageHook = std::function<int(std::string_view text, std::string_view caption, UINT style)>;

/// While a hook is set it gets every message and no box appears. Returns the hook set before.
TMessageHook SetMessageHook(TMessageHook hook);
