// The form fields of a page: field n is its n-th text component, whatever the type. Pictures do not count.
#pragma once

#include <string_view>

#include "docpane/storage/user_components.h"

constexpr int32_t kNoField = -1;

int32_t FormFieldCount(const TPG_WndUserInfo& users);

/// The component index of a field; -1 when there is no such field.
int32_t FormFieldIndex(const TPG_WndUserInfo& users, int32_t number);
/// Null when there is no such field.
TPG_SubUserData* FormFieldAt(TPG_WndUserInfo& users, int32_t number);
/// The field number of a component; 0 for one that is no field.
int32_t FormFieldOrdinal(const TPG_WndUserInfo& users, int32_t index);
/// The number of the first field of that name, in either case of letters, or kNoField. No field is named "".
int32_t FindFormField(const TPG_WndUserInfo& users, std::string_view name);

/// Whether the Tab key stops at a field. With `lists` it also stops at those whose value the host picks.
bool FieldTakesFocus(const TPG_SubUserData& field, bool lists);
/// The component index of the next such field, going round the page and trying `from` itself last; or -1.
int32_t NextFieldInTabOrder(const TPG_WndUserInfo& users, int32_t from, bool backwards, bool lists);
