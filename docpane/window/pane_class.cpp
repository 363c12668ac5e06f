#include "docpane/window/pane_class.h"

#include <algorithm>
#include <array>

#include "foundation/code_page.h"
#include "foundation/message_box.h"
#include "foundation/module.h"

namespace {

/// A window's extra bytes: "PGWN", then the address of its object.
constexpr int kSignaturePlace = 0;
constexpr int kObjectPlace = 4;
constexpr LONG kSignature = 'P' | 'G' << 8 | 'W' << 16 | 'N' << 24;

struct TSlot {
    /// Held from WM_CREATE to WM_DESTROY.
    std::shared_ptr<TPG_Window> owner;
    /// The slot is free only once the last call into the object has returned, so that the progress of a
    /// destroyed window's recognition never reaches a new window.
    std::weak_ptr<TPG_Window> tenant;
};

std::array<TSlot, 150> windowTable;

void Mark(HWND window, LONG signature, const TPG_Window* pane) {
    SetWindowLongA(window, kSignaturePlace, signature);
    SetWindowLongPtrA(window, kObjectPlace, reinterpret_cast<LONG_PTR>(pane));
}

/// The address is only compared: a window of another process or class can hold any bytes there.
TSlot* SlotOf(HWND window) {
    if (GetWindowLongA(window, kSignaturePlace) != kSignature) return nullptr;
    const auto* pane = reinterpret_cast<const TPG_Window*>(GetWindowLongPtrA(window, kObjectPlace));
    const auto slot = std::ranges::find_if(windowTable, [&](const TSlot& slot) {
        return pane && slot.owner.get() == pane && slot.owner->Handle() == window;
    });
    return slot != windowTable.end() ? &*slot : nullptr;
}

/// False when the table is full. A window whose object cannot be allocated lives on without one.
bool CreatePane(HWND window) {
    const auto slot =
        std::ranges::find_if(windowTable, [](const TSlot& slot) { return slot.tenant.expired(); });
    if (slot == windowTable.end()) return false;
    const auto index = static_cast<int32_t>(slot - windowTable.begin());
    Guarded([&] { slot->tenant = slot->owner = std::shared_ptr<TPG_Window>(new TPG_Window(window, index)); });
    Mark(window, kSignature, slot->owner.get());
    return true;
}

void DestroyPane(HWND window, TSlot& slot) {
    const std::shared_ptr<TPG_Window> pane = std::move(slot.owner);
    Guarded([&] { pane->Reset(); });
    Mark(window, 0, nullptr);
}

LRESULT CALLBACK WndProc_PG(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TSlot* slot = SlotOf(window);
    if (slot && message != WM_DESTROY) {
        const std::shared_ptr<TPG_Window> pane = slot->owner;
        return Guarded(LRESULT{0}, [&] { return pane->HandleMessage(message, wParam, lParam); });
    }
    if (slot) DestroyPane(window, *slot);
    if (message == WM_CREATE && !CreatePane(window)) return -1;
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

ATOM RegisterPaneClass() {
    WNDCLASSA pane = {};
    pane.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;
    pane.lpfnWndProc = WndProc_PG;
    pane.cbWndExtra = kObjectPlace + sizeof(TPG_Window*);
    pane.hInstance = LibraryInstance();
    pane.lpszClassName = PG_PANE_CLASS;
    const ATOM atom = RegisterClassA(&pane);

    const std::string failure = "Błąd podczas rejestracji okna PG_PANE"_cp;
    if (!atom) ShowMessage(failure, "pg_pane2.dll");
    if (!pane.hInstance) ShowMessage(failure + " = NULLLLL", "pg_pane2.dll");
    return atom;
}

std::shared_ptr<TPG_Window> PaneOf(HWND window) {
    const TSlot* slot = SlotOf(window);
    return slot ? slot->owner : nullptr;
}

std::shared_ptr<TPG_Window> PaneAt(int32_t tableIndex) {
    return static_cast<size_t>(tableIndex) < windowTable.size() ? windowTable[tableIndex].owner : nullptr;
}
