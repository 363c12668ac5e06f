#include "docpane/forms/profile_text.h"

#include "docpane/forms/settings_text.h"

void TProfileText::Section(std::string_view name) {
    text_ += '[' + std::string(name) + "]\r\n";
}

void TProfileText::Entry(std::string_view key, std::string_view value) {
    text_ += std::string(key) + '=' + OnOneLine(value) + "\r\n";
}
