// The system's dialogs for files and printers. Nothing, or null, means that the user declined.
#pragma once

#include <windows.h>

#include "files.h"

/// A filter is pairs of a description and its patterns, each ended by a NUL.
std::optional<Path> AskFileToOpen(HWND owner, const wchar_t* filter);
/// A name that is typed without an extension gets that of the chosen filter.
std::optional<Path> AskFileToSave(HWND owner, const wchar_t* filter, const Path& suggestion);

/// The caller deletes the context.
HDC AskPrinter(HWND owner);
