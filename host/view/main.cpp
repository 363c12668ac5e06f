// A window round one pane of pg_pane2.dll, with menus that reach its API. It has no ability of its own.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>

#include "frame.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int show) {
    InitCommonControls();
    TFrame frame;
    if (!frame.Show(show)) return EXIT_FAILURE;
    if (__argc > 1) {
        frame.Open(__wargv[1]);
    } else {
        frame.OpenSample();
    }
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        if (frame.TakeKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return EXIT_SUCCESS;
}
