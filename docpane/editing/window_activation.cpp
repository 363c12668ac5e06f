// What a field does when the user turns to it, and the notifications that the host gets of that.
#include <algorithm>

#include "docpane/forms/form_fields.h"
#include "docpane/window/pg_window.h"

namespace {

constexpr size_t kPickBufferSize = 1000;

/// The fields whose value the host picks. Of several bits the first counts.
constexpr struct {
    uint32_t type;
    UINT notification;
} kPickedFields[] = {
    {kListField, PG_WM_PICK_LIST},
    {kEnumField, PG_WM_PICK_ENUM},
    {kSubBaseField, PG_WM_PICK_SUB_BASE},
    {kUsersListField, PG_WM_PICK_USER},
};

bool IsTicked(const std::string& text) {
    return text.size() == 1 && text != " ";
}

}  // namespace

void TPG_Window::ActivateComponent(int32_t index) {
    if (!page_.users.Item(index)) return;
    SelectComponent(index);
    ActivateField();
}

void TPG_Window::ActivateOnDoubleClick(POINT at) {
    if (TPG_Tracker::HitTest(tracker_.rectangle, at) == Hit::Inside) ActivateField();
}

void TPG_Window::ActivateField() {
    if (!Selected() || editor_.IsOpen()) return;
    if (!Selected()->IsText()) return OpenInPlaceEdit();
    if (modes_.IsDesignMode()) return EditSelectedFieldParams();
    TPG_SubUserData& field = Selected()->field;
    if (field.HasStyle(kDisabledStyle)) return Deselect();
    if (field.HasType(kCheckboxField)) {
        field.text = IsTicked(field.text) ? ' ' : 'X';
        return Deselect();
    }
    for (const auto& picked : kPickedFields) {
        if (field.HasType(picked.type)) return AskHostForValue(picked.notification);
    }
    OpenInPlaceEdit();
}

void TPG_Window::AskHostForValue(UINT notification) {
    const TComponentRef held = page_.users.Ref(tracker_.index);
    const std::optional<std::string> value = Notify(notification, held, kPickBufferSize);
    if (!value) return;
    ut_SetText(page_.users, held.index, *value);
    // A box of its own would have given the host control: look again.
    const TPG_UserComponent* field = page_.users.Item(held);
    if (!field) return;
    InvalidateBox(map_.ToWindowRect(field->Box()));
    // The host may have gone on to another field.
    if (!editor_.IsOpen()) Deselect();
    if (notification == PG_WM_PICK_ENUM) ReleaseCapture();
}

std::optional<std::string> TPG_Window::Notify(UINT notification, TComponentRef field, size_t room) {
    const TPG_UserComponent* component = page_.users.Item(field);
    if (!component || !component->IsText()) return std::nullopt;
    std::string buffer = component->field.text;
    buffer.resize(std::max(room, buffer.size() + 1));
    SendMessageA(window_, notification, FormFieldOrdinal(page_.users, field.index),
                 reinterpret_cast<LPARAM>(buffer.data()));
    if (!page_.users.Item(field)) return std::nullopt;
    return buffer.substr(0, buffer.find('\0'));
}

void TPG_Window::FocusNextField(bool backwards, bool lists) {
    const int32_t next = NextFieldInTabOrder(page_.users, tracker_.index, backwards, lists);
    if (CommitInPlaceEdit(next >= 0)) ActivateComponent(next);
}
