// The module that holds the library's code and resources.
#pragma once

#include <windows.h>

/// The DLL's instance handle; the program's own when the library is linked into it, as in the tests.
HINSTANCE LibraryInstance();

void SetLibraryInstance(HINSTANCE instance);
