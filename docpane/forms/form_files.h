// The form folder, and the four files that a form has in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "docpane/forms/form_definition.h"

struct TPageContent;

/// Process-wide. An empty path brings back the default.
void SetFormFolder(std::string_view folder);
/// With its closing backslash.
const std::string& FormFolder();

/// The name of a form's files, which comes from its document in code page 1250. None for a name that is
/// empty or all dots, or that could lead out of the folder or to a device.
std::optional<std::wstring> FormFileName(std::string_view name);

/// Writes NAME.frm and the three profile files. None replaces an old file before all are whole. A page
/// that a document file would not take has no NAME.frm: an old one is removed once the others are written.
bool WriteFormFiles(std::string_view name, const TPageContent& page, const TFormDefinition& definition);
