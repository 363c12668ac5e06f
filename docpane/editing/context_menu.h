// The context menu of a selection, and which of its commands stand for which bits of a field.
#pragma once

#include "docpane/resources/commands.h"
#include "docpane/storage/user_components.h"

struct TBitCommand {
    UINT command;
    uint32_t bit;
};

inline constexpr TBitCommand kStyleCommands[] = {
    {IDM_HIDDEN, kHiddenStyle},
    {IDM_MEMO, kMemoStyle},
    {IDM_DISABLED, kDisabledStyle},
    {IDM_NOT_PRINTABLE, kNotPrintableStyle},
};

inline constexpr TBitCommand kTypeCommands[] = {
    {IDM_STATIC, kStaticField},    {IDM_DATE, kDateField},
    {IDM_NUMBER, kNumberField},    {IDM_CHECKBOX, kCheckboxField},
    {IDM_LIST, kListField},        {IDM_ENUM, kEnumField},
    {IDM_SUB_BASE, kSubBaseField}, {IDM_USERS_LIST, kUsersListField},
    {IDM_MACRO, kMacroField},      {IDM_UPPER_CASE, kUpperCaseField},
};

/// Shows the menu at a point of the window, which gets the choice as WM_COMMAND. `component` is null for a
/// selection that is none, and is read only before the menu opens.
void ShowContextMenu(HWND window, POINT at, const TPG_UserComponent* component, bool design);
