/*
 * Hands each window message to the DDE conversation inside a guard.
 */
#include "export/dde/dde_conversation.h"
#include "foundation/export_guard.h"
#include "pg_pane2.h"

LRESULT CALLBACK WndProc_DDE(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Minus one from WM_CREATE makes the window's creation fail.
    const LRESULT failure = message == WM_CREATE ? -1 : 0;
    return Guarded(failure,
                   [&] { return TDdeConversation::WindowProcedure(window, message, wParam, lParam); });
}
