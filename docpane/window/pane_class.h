// The window class "PG_PANE2", and the table that owns the object of each of its windows.
#pragma once

#include <memory>

#include "docpane/window/pg_window.h"
#include "foundation/export_guard.h"

/// The class atom; 0, after telling the user, when the registration fails.
ATOM RegisterPaneClass();

/// A share in a window's object, which keeps it alive even if the window is destroyed meanwhile.
/// Null for a handle that is not that of a living viewer window.
std::shared_ptr<TPG_Window> PaneOf(HWND window);
/// By its place in the table; null for a free one.
std::shared_ptr<TPG_Window> PaneAt(int32_t tableIndex);

/// The body of an export: the operation's result on the window's object, or `refused` when there is no
/// object or the operation throws.
template <class Result, class Operation>
Result WithPane(HWND window, Result refused, Operation&& operation) noexcept {
    const std::shared_ptr<TPG_Window> pane = PaneOf(window);
    return pane ? Guarded(refused, [&] { return static_cast<Result>(operation(*pane)); }) : refused;
}

/// For exports without a result.
template <class Operation>
void WithPane(HWND window, Operation&& operation) noexcept {
    if (const std::shared_ptr<TPG_Window> pane = PaneOf(window)) Guarded([&] { operation(*pane); });
}
