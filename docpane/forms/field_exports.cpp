// The exports for notes and form fields.
#include <algorithm>
#include <type_traits>

#include "docpane/forms/form_fields.h"
#include "docpane/storage/packed_block.h"
#include "docpane/window/pane_class.h"
#include "foundation/global_memory.h"

// PG_GetFormFields and PG_SetFormFields work directly on the caller's struct. A new member or
// other packing would make both sides disagree about where the texts lie, so a change of size
// stops the build.
static_assert(sizeof(TFormFields) == 64002);

namespace {

// Taken from the array itself, so the limits below follow its declaration.
constexpr auto kSlots = static_cast<int32_t>(std::extent_v<decltype(TFormFields::text)>);

using TFieldString = std::string TPG_SubUserData::*;

void CopyOut(const TPG_SubUserData* field, TFieldString string, char* out) {
    const std::string_view text = field ? std::string_view(field->*string) : "";
    // copy returns the number of characters it wrote, which is where the terminator goes. `out`
    // needs room for the whole text and one more: 5 characters take 6 bytes. A null field writes
    // just the terminator.
    out[text.copy(out, text.size())] = '\0';
}

void GetFieldString(HWND window, int32_t number, TFieldString string, char* out) {
    if (!out) return;
    WithPane(window, [&](TPG_Window& pane) { CopyOut(FormFieldAt(pane.Page().users, number), string, out); });
}

/// `numberIn` picks the field from the block's components.
template <class Pick>
void GetStoredText(HGLOBAL block, char* out, Pick numberIn) {
    // `out` becomes an empty string before anything can fail, so a block that does not unpack or
    // load leaves that instead of the caller's old bytes.
    if (!out) return;
    *out = '\0';
    Guarded([&] {
        const TLockedBlock lock(block);
        const std::optional<TUnpackedBlock> plain = UnpackBlock(lock.Span(), kUsersBlock);
        TPG_WndUserInfo users;
        if (plain && users.Load(plain->View()))
            CopyOut(FormFieldAt(users, numberIn(users)), &TPG_SubUserData::text, out);
    });
}

// A string_view must not be built from a null pointer, so a null name is looked up as an empty
// one.
std::string_view NameOrNone(const char* name) {
    return name ? name : "";
}

}  // namespace

void WINAPI PG_AddNewUserNote(HWND window) {
    WithPane(window, [](TPG_Window& pane) { pane.ArmNewNote(); });
}

void WINAPI PG_Set_FormMode(HWND window, int16_t design, int16_t scrollToField, int16_t grey) {
    WithPane(window, [&](TPG_Window& pane) { pane.SetFormMode(design, scrollToField, grey); });
}

int32_t WINAPI PG_GetFormFieldCount(HWND window) {
    return WithPane(window, 0, [](TPG_Window& pane) { return FormFieldCount(pane.Page().users); });
}

int32_t WINAPI PG_FindField(HWND window, const char* name) {
    return WithPane(window, kNoField,
                    [&](TPG_Window& pane) { return FindFormField(pane.Page().users, NameOrNone(name)); });
}

void WINAPI PG_GetFormField(HWND window, int16_t field, char* out) {
    GetFieldString(window, field, &TPG_SubUserData::text, out);
}

void WINAPI PG_GetFormFieldName(HWND window, int16_t field, char* out) {
    GetFieldString(window, field, &TPG_SubUserData::name, out);
}

void WINAPI PG_SetFormField(HWND window, int16_t field, const char* text) {
    WithPane(window, [&](TPG_Window& pane) {
        TPG_SubUserData* record = FormFieldAt(pane.Page().users, field);
        // The text is stored as given, without ApplyFieldRules: "jutro" stays a word even in a
        // date field. A null text leaves the field unchanged.
        if (record && text) record->text = text;
    });
}

void WINAPI PG_GetFormFields(HWND window, TFormFields* fields) {
    if (!fields) return;
    WithPane(window, [&](TPG_Window& pane) {
        TPG_WndUserInfo& users = pane.Page().users;
        // A form with more fields than slots hands out its first kSlots texts, and `count` says
        // how many entries were filled.
        fields->count = static_cast<int16_t>(std::min(FormFieldCount(users), kSlots));
        for (int32_t i = 0; i < fields->count; ++i) SetField(fields->text[i], FormFieldAt(users, i)->text);
    });
}

void WINAPI PG_SetFormFields(HWND window, const TFormFields* fields) {
    if (!fields) return;
    WithPane(window, [&](TPG_Window& pane) {
        TPG_WndUserInfo& users = pane.Page().users;
        // The smallest of the three keeps the loop inside both the array and the form, which is
        // why FormFieldAt needs no null check: 5 texts for a form of 3 fields set 3. A negative
        // count sets none.
        const int32_t count = std::min<int32_t>({fields->count, FormFieldCount(users), kSlots});
        for (int32_t i = 0; i < count; ++i) FormFieldAt(users, i)->text = TextOfField(fields->text[i]);
    });
}

void WINAPI PG_EditField(HWND window, uint16_t field) {
    WithPane(window, [&](TPG_Window& pane) { pane.EditField(field); });
}

void WINAPI PG_EditFieldStr(HWND window, const char* name) {
    WithPane(window,
             [&](TPG_Window& pane) { pane.EditField(FindFormField(pane.Page().users, NameOrNone(name))); });
}

void WINAPI PG_GetFormField_Coded(HGLOBAL users, int16_t field, char* out) {
    // The number is used as it is; the loaded components matter only to a search by name.
    GetStoredText(users, out, [field](const TPG_WndUserInfo&) { return field; });
}

void WINAPI PG_GetFormField_CodedStr(HGLOBAL users, const char* name, char* out) {
    // The name is searched among the components just loaded from the block, since a position in a
    // pane's page need not fit them.
    GetStoredText(users, out,
                  [name](const TPG_WndUserInfo& stored) { return FindFormField(stored, NameOrNone(name)); });
}
