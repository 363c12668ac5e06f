// TMenuBar: menus, their shortcuts and their actions, all from one table.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <vector>

struct TMenuItem {
    /// Null for a separator. What follows a tab, such as "Ctrl+O" or "F5", is the shortcut.
    const wchar_t* label = nullptr;
    std::function<void()> run = {};
    /// Without these an item is always enabled, and never checked.
    std::function<bool()> enabled = {};
    std::function<bool()> checked = {};
};

class TMenuBar {
public:
    /// The window owns the menus.
    explicit TMenuBar(HWND window) : window_(window) {}
    ~TMenuBar() { DestroyAcceleratorTable(accelerators_); }
    TMenuBar(const TMenuBar&) = delete;
    TMenuBar& operator=(const TMenuBar&) = delete;

    void Add(const wchar_t* title, std::initializer_list<TMenuItem> items);

    /// Brings the greying and the check marks up to date; while `busy`, every item is grey.
    void Update(bool busy) const;
    /// Nothing for a command that is not of these menus, or is disabled.
    void Run(int command) const;
    bool TakeShortcut(MSG& message) const { return TranslateAcceleratorW(window_, accelerators_, &message); }

private:
    HWND window_;
    std::vector<TMenuItem> items_;
    std::vector<ACCEL> shortcuts_;
    HACCEL accelerators_ = nullptr;
};
