#include "docpane/forms/form_fields.h"

#include <algorithm>

#include "foundation/code_page.h"

namespace {

int32_t FieldsBefore(const TPG_WndUserInfo& users, int32_t index) {
    return static_cast<int32_t>(
        std::ranges::count_if(users.begin(), users.begin() + index, &TPG_UserComponent::IsText));
}

}  // namespace

int32_t FormFieldCount(const TPG_WndUserInfo& users) {
    return FieldsBefore(users, users.Count());
}

int32_t FormFieldIndex(const TPG_WndUserInfo& users, int32_t number) {
    for (int32_t index = 0, passed = 0; index < users.Count(); ++index) {
        if (users.Item(index)->IsText() && passed++ == number) return index;
    }
    return -1;
}

TPG_SubUserData* FormFieldAt(TPG_WndUserInfo& users, int32_t number) {
    TPG_UserComponent* component = users.Item(FormFieldIndex(users, number));
    return component ? &component->field : nullptr;
}

int32_t FormFieldOrdinal(const TPG_WndUserInfo& users, int32_t index) {
    const TPG_UserComponent* component = users.Item(index);
    return component && component->IsText() ? FieldsBefore(users, index) : 0;
}

int32_t FindFormField(const TPG_WndUserInfo& users, std::string_view name) {
    if (name.empty()) return kNoField;
    const auto found = std::ranges::find_if(users, [name](const TPG_UserComponent& component) {
        return component.IsText() && EqualIgnoringCase(component.field.name, name);
    });
    return found != users.end() ? FieldsBefore(users, static_cast<int32_t>(found - users.begin())) : kNoField;
}

bool FieldTakesFocus(const TPG_SubUserData& field, bool lists) {
    if (field.HasStyle(kDisabledStyle | kHiddenStyle)) return false;
    if (field.HasType(kStaticField | kCheckboxField | kSubBaseField | kMacroField)) return false;
    return lists || !field.HasType(kListField | kEnumField | kUsersListField);
}

int32_t NextFieldInTabOrder(const TPG_WndUserInfo& users, int32_t from, bool backwards, bool lists) {
    const int32_t count = users.Count();
    for (int32_t index = from, tried = 0; tried < count; ++tried) {
        index = backwards ? (index > 0 ? index : count) - 1 : (index + 1) % count;
        const TPG_UserComponent& candidate = *users.Item(index);
        if (candidate.IsText() && FieldTakesFocus(candidate.field, lists)) return index;
    }
    return -1;
}
