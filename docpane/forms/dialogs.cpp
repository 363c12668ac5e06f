/*
 * Runs the two modal dialogs over data that belongs to the caller. Each entry function puts a
 * small struct of references on its stack and passes its address through RunDialog to DialogProc,
 * which calls the struct's Show and Take. Cancel writes nothing back. The struct can live on the
 * stack because DialogBoxParamW returns only after the dialog has ended.
 */
#include "docpane/forms/dialogs.h"

#include "docpane/editing/window_text.h"
#include "docpane/resources/dialog_ids.h"
#include "docpane/storage/field_record.h"
#include "foundation/code_page.h"
#include "foundation/export_guard.h"
#include "foundation/module.h"

namespace {

constexpr size_t kRecognisedTextRoom = 255;

// Show and Take both walk this table, so one row is enough to carry a string in both directions.
constexpr struct {
    int control;
    std::string TPG_SubUserData::*string;
} kFieldEdits[] = {
    {IDC_FIELD_TEXT, &TPG_SubUserData::text},
    {IDC_FIELD_DEFAULT, &TPG_SubUserData::defaultValue},
    {IDC_FIELD_NAME, &TPG_SubUserData::name},
    {IDC_FIELD_FIFTH, &TPG_SubUserData::fifthString},
    {IDC_FIELD_PARAMETERS, &TPG_SubUserData::parameters},
};

/// Each stands for one bit, of the type or of the style.
constexpr struct {
    int control;
    uint32_t type, style;
} kFieldChecks[] = {
    {IDC_FIELD_DISABLED, 0, kDisabledStyle},
    {IDC_FIELD_MEMO, 0, kMemoStyle},
    {IDC_FIELD_HIDDEN, 0, kHiddenStyle},
    {IDC_FIELD_NOT_PRINTABLE, 0, kNotPrintableStyle},
    {IDC_FIELD_STATIC, kStaticField, 0},
    {IDC_FIELD_DATE, kDateField, 0},
    {IDC_FIELD_CHECKBOX, kCheckboxField, 0},
    {IDC_FIELD_LIST, kListField, 0},
    {IDC_FIELD_ENUM, kEnumField, 0},
    {IDC_FIELD_SUB_BASE, kSubBaseField, 0},
    {IDC_FIELD_USERS_LIST, kUsersListField, 0},
    {IDC_FIELD_MACRO, kMacroField, 0},
    {IDC_FIELD_LIST_VIEW, kListViewField, 0},
};

/// A `room` of 0 lets the user type as much as the control can hold.
void SetItemText(HWND dialog, int control, std::string_view text, size_t room = 0) {
    SendDlgItemMessageW(dialog, control, EM_SETLIMITTEXT, room, 0);
    SetDlgItemTextW(dialog, control, ToWide(text).c_str());
}

std::string ItemText(HWND dialog, int control) {
    return WindowText(GetDlgItem(dialog, control));
}

struct TFieldParams {
    TPG_SubUserData& field;

    void Show(HWND dialog) const {
        for (const auto& edit : kFieldEdits) SetItemText(dialog, edit.control, field.*edit.string);
        for (const auto& check : kFieldChecks) {
            // Each row leaves one mask at 0, so this needs HasType(0) and HasStyle(0) to be false;
            // otherwise every box would open ticked.
            CheckDlgButton(dialog, check.control, field.HasType(check.type) || field.HasStyle(check.style));
        }
    }

    void Take(HWND dialog) {
        for (const auto& edit : kFieldEdits) field.*edit.string = ItemText(dialog, edit.control);
        for (const auto& check : kFieldChecks) {
            const bool ticked = IsDlgButtonChecked(dialog, check.control) == BST_CHECKED;
            // A mask of 0 changes nothing, as x | 0 and x & ~0 are both x. Bits that no row names
            // keep their value.
            field.type = ticked ? field.type | check.type : field.type & ~check.type;
            field.style = ticked ? field.style | check.style : field.style & ~check.style;
        }
    }
};

struct TRecognisedTexts {
    std::string_view oldText;
    std::string& newText;

    void Show(HWND dialog) const {
        SetItemText(dialog, IDC_OLD_TEXT, oldText);
        SetItemText(dialog, IDC_NEW_TEXT, newText, kRecognisedTextRoom);
    }

    // Cut again here because EM_SETLIMITTEXT limits typing but not text set by the program: an
    // initial text of 300 characters would otherwise come back whole.
    void Take(HWND dialog) { newText = ItemText(dialog, IDC_NEW_TEXT).substr(0, kRecognisedTextRoom); }
};

/// Shows the content when the dialog opens and takes it back on OK. Each dialog carries its own content: the
/// host can open a second one while the first is waiting.
template <class Content>
INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded(false, [&] {
        if (message == WM_INITDIALOG) {
            // Later messages carry other values in lParam, so the pointer is kept in the dialog
            // for the OK button.
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            reinterpret_cast<const Content*>(lParam)->Show(dialog);
            return true;
        }
        // Escape and the close box also arrive as IDCANCEL.
        const int button = LOWORD(wParam);
        if (message != WM_COMMAND || (button != IDOK && button != IDCANCEL)) return false;
        if (button == IDOK) reinterpret_cast<Content*>(GetWindowLongPtrW(dialog, DWLP_USER))->Take(dialog);
        EndDialog(dialog, button);
        return true;
    });
}

constexpr DLGPROC FieldParamsDialogProc = DialogProc<TFieldParams>;
constexpr DLGPROC RecEditDialogProc = DialogProc<TRecognisedTexts>;

// `content` loses its type here and DialogProc casts it back unchecked, so it must point to the
// struct that `procedure` was instantiated for.
INT_PTR RunDialog(const wchar_t* name, HWND owner, DLGPROC procedure, void* content) {
    return DialogBoxParamW(LibraryInstance(), name, owner, procedure, reinterpret_cast<LPARAM>(content));
}

}  // namespace

INT_PTR EditFieldParams(HWND owner, TPG_SubUserData& field) {
    TFieldParams content = {field};
    return RunDialog(L"fldsParams", owner, FieldParamsDialogProc, &content);
}

bool EditRecognisedText(HWND owner, std::string_view oldText, std::string& newText) {
    TRecognisedTexts content = {oldText, newText};
    // A dialog that could not be opened gives -1 and so counts as cancelled.
    return RunDialog(L"rec_edit_dialog", owner, RecEditDialogProc, &content) == IDOK;
}
