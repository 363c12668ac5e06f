// The three profile files that describe a form to the host's data base: its record, its edit view and its
// list view.
#pragma once

#include <string>
#include <vector>

#include "docpane/forms/form_settings.h"
#include "docpane/storage/user_components.h"

struct TFormDefinition {
    /// The texts of NAME.ini, NAME_edit.ini and NAME_list.ini.
    std::string record, editView, listView;
    /// The components that are no fields, once for every time that fields were looked for.
    std::vector<int32_t> skipped;
};

/// Describes the form whose first component, a text, holds `settings`. Fields get the name, default value and
/// parameters that they lack, and the settings their list fields. `columnUnit` is the width, in page units,
/// that counts as one character of a list view's column.
TFormDefinition DefineForm(TPG_WndUserInfo& components, TFormSettings settings, double columnUnit);
