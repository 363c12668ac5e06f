#include "docpane/forms/form_settings.h"

#include "docpane/forms/settings_text.h"

namespace {

struct TSetting {
    std::string TFormSettings::*value;
    const char* key;
    const char* byDefault;
    size_t room;
};

constexpr TSetting kSettings[] = {
    {&TFormSettings::locate, "Locate", "destDir", 127},
    {&TFormSettings::baseName, "BaseName", "bn", 127},
    {&TFormSettings::baseId, "BaseID", "1", 63},
    {&TFormSettings::description, "Opis", "{FIELD(Nazwa)}", 127},
    {&TFormSettings::fileName, "FName", "fn", 31},
    {&TFormSettings::lineCount, "Liczba Lini", "1", 15},
    {&TFormSettings::pageCount, "liczbaStron", "1", 15},
    {&TFormSettings::focusField, "focusField", "Nazwa", 31},
};

constexpr const char* kListFieldsKey = "listFields";
constexpr size_t kListFieldsRoom = 255;

}  // namespace

TFormSettings TFormSettings::Complete(std::string& text) {
    TFormSettings settings;
    for (const TSetting& setting : kSettings) {
        EnsureKeyValue(setting.key, setting.byDefault, text);
        settings.*setting.value = GetKeyValue(setting.key, "", text).substr(0, setting.room);
    }
    settings.listFields = GetKeyValue(kListFieldsKey, "", text).substr(0, kListFieldsRoom);
    return settings;
}

void TFormSettings::SetListFields(std::string_view names, std::string& text) {
    listFields = names.substr(0, kListFieldsRoom);
    EnsureKeyValue(kListFieldsKey, listFields, text);
}
