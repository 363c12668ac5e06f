/*
 * Turns tables of items into menus, accelerators and actions that share one numbering. Add gives
 * each item a command number from its place in items_, Update walks the list in the same order,
 * and Run goes back from the number to the item. Items must therefore never be removed or
 * reordered once added.
 */
#include "menu_bar.h"

#include <string_view>

namespace {

/// Above the identifiers of the window's controls.
constexpr int kFirstCommand = 1000;

WORD KeyNamed(std::wstring_view name) {
    if (name == L"PgUp") return VK_PRIOR;
    if (name == L"PgDn") return VK_NEXT;
    // A name of two characters is a function key, F1 to F9: "F5" gives VK_F1 + 4. For a single
    // character the low byte is its key code; the shift state in the high byte is dropped.
    return name.size() == 2 ? VK_F1 + (name[1] - L'1') : LOBYTE(VkKeyScanW(name[0]));
}

ACCEL Shortcut(std::wstring_view name, WORD command) {
    constexpr std::wstring_view kControl = L"Ctrl+";
    if (!name.starts_with(kControl)) return {FVIRTKEY, KeyNamed(name), command};
    return {FVIRTKEY | FCONTROL, KeyNamed(name.substr(kControl.size())), command};
}

bool IsEnabled(const TMenuItem& item) {
    return !item.enabled || item.enabled();
}

}  // namespace

void TMenuBar::Add(const wchar_t* title, std::initializer_list<TMenuItem> items) {
    const HMENU menu = CreatePopupMenu();
    for (const TMenuItem& item : items) {
        // Taken before the item is stored, so the fourth item gets 1003 and is found at items_[3].
        const auto command = static_cast<WORD>(kFirstCommand + items_.size());
        AppendMenuW(menu, item.label ? MF_STRING : MF_SEPARATOR, item.label ? command : 0, item.label);
        if (!item.label) continue;
        items_.push_back(item);
        if (const wchar_t* tab = wcschr(item.label, L'\t')) shortcuts_.push_back(Shortcut(tab + 1, command));
    }
    AppendMenuW(GetMenu(window_), MF_POPUP, reinterpret_cast<UINT_PTR>(menu), title);
    // An accelerator table cannot grow, so it is made anew from all shortcuts so far.
    DestroyAcceleratorTable(accelerators_);
    accelerators_ = CreateAcceleratorTableW(shortcuts_.data(), static_cast<int>(shortcuts_.size()));
}

void TMenuBar::Update(bool busy) const {
    UINT command = kFirstCommand;
    for (const TMenuItem& item : items_) {
        EnableMenuItem(GetMenu(window_), command, !busy && IsEnabled(item) ? MF_ENABLED : MF_GRAYED);
        CheckMenuItem(GetMenu(window_), command, item.checked && item.checked() ? MF_CHECKED : MF_UNCHECKED);
        ++command;
    }
}

void TMenuBar::Run(int command) const {
    // A number below the first command turns into a huge index and fails the range test, so the
    // commands of other controls do nothing here.
    const auto index = static_cast<size_t>(command - kFirstCommand);
    if (index < items_.size() && IsEnabled(items_[index])) items_[index].run();
}
