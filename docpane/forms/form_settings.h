// The settings of a form, which are lines of "key=value" in the parameter string of its first component.
#pragma once

#include <string>
#include <string_view>

/// Each value is cut to the room that readers of the definition files have for it.
struct TFormSettings {
    std::string locate, baseName, baseId, description, fileName, lineCount, pageCount, focusField;
    /// The names of the list view's columns, divided by ';'. Empty until they have been chosen.
    std::string listFields;

    /// Adds the defaults of missing settings to the text, and reads it.
    static TFormSettings Complete(std::string& text);

    /// Also notes them in the text, unless it has the key already.
    void SetListFields(std::string_view names, std::string& text);
};
