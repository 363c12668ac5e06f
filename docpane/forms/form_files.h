// The form folder, and the four files that a form has in it.
#pragma once

#include <string>
#include <string_view>

#include "docpane/forms/form_definition.h"

struct TPageContent;

/// Process-wide. An empty path brings back the default.
void SetFormFolder(std::string_view folder);
/// With its closing backslash.
const std::string& FormFolder();

/// A form's name comes from its document. False for one that could lead out of the folder or to a device.
bool IsPlainFileName(std::string_view name);

/// Writes NAME.frm and the three profile files. None replaces an old file before all four are whole.
bool WriteFormFiles(const std::string& name, const TPageContent& page, const TFormDefinition& definition);
