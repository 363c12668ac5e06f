/*
 * Loads the menu that suits the component, ticks the commands whose settings it has and shows it
 * at the mouse. The menu is loaded anew for every showing, so old ticks never need clearing.
 * Nothing is changed here: the choice reaches the window later as WM_COMMAND.
 */
#include "docpane/editing/context_menu.h"

#include <memory>

#include "docpane/window/language.h"
#include "foundation/module.h"

namespace {

using TOwnedMenu = std::unique_ptr<HMENU__, decltype([](HMENU menu) { DestroyMenu(menu); })>;

const char* MenuName(const TPG_UserComponent* component, bool design) {
    // Null is tested first, because the later tests read the component.
    if (!component) return "menu_letter";
    if (!component->IsText()) return "menu_user_bmp";
    return design ? "menu_user_text_full" : LangText("menu_user_text", "menu_user_text_eng");
}

/// By position, because a command can stand both in the menu and in one of its submenus.
void Check(HMENU menu, UINT command) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // An entry that opens a submenu has no command ID of its own, so it is searched instead of
        // compared.
        if (const HMENU submenu = GetSubMenu(menu, i)) {
            Check(submenu, command);
        } else if (GetMenuItemID(menu, i) == command) {
            CheckMenuItem(menu, i, MF_BYPOSITION | MF_CHECKED);
        }
    }
}

UINT AlignmentCommand(const TPG_SubUserData& field) {
    // With both bits set, right wins over centred; with neither, left is ticked.
    if (field.HasStyle(kRightStyle)) return IDM_ALIGN_RIGHT;
    return field.HasStyle(kCentredStyle) ? IDM_ALIGN_CENTRE : IDM_ALIGN_LEFT;
}

void CheckSettings(HMENU menu, const TPG_UserComponent& component) {
    if (component.frame) Check(menu, IDM_FRAME);
    if (component.background) Check(menu, IDM_SEND_TO_BACK);
    if (!component.IsText()) return;
    Check(menu, AlignmentCommand(component.field));
    for (const auto [command, bit] : kStyleCommands) {
        if (component.field.HasStyle(bit)) Check(menu, command);
    }
    for (const auto [command, bit] : kTypeCommands) {
        if (component.field.HasType(bit)) Check(menu, command);
    }
}

}  // namespace

void ShowContextMenu(HWND window, POINT at, const TPG_UserComponent* component, bool design) {
    const TOwnedMenu menu(LoadMenuA(LibraryInstance(), MenuName(component, design)));
    // TrackPopupMenu needs a popup, not the bar that a menu resource loads as. The popup belongs
    // to the bar and goes with it. A failed load also ends in null here.
    const HMENU popup = GetSubMenu(menu.get(), 0);
    if (!popup) return;
    if (component) CheckSettings(popup, *component);
    ClientToScreen(window, &at);
    TrackPopupMenu(popup, 0, at.x, at.y, 0, window, nullptr);
}
