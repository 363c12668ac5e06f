/*
 * Writes the three profile texts of a form from its components and settings. DefineForm builds a
 * TFormDescriber, whose Describe makes the record, the edit view and the list view in turn, each
 * from fields picked by a predicate over type and style. Describing is not read-only: gaps in the
 * fields are filled on the way, and later steps read what earlier ones filled in.
 */
#include "docpane/forms/form_definition.h"

#include <algorithm>

#include "docpane/forms/profile_text.h"
#include "docpane/forms/settings_text.h"
#include "docpane/storage/coordinates.h"

namespace {

constexpr const char* kConfigSection = "CONFIG";
constexpr const char* kFieldCountKey = "Liczba pol";

constexpr size_t kMostListFields = 17;
constexpr int32_t kMemoColumn = 15;
constexpr int32_t kNarrowestColumn = 5;
/// For a default value, and for a line of a macro.
constexpr size_t kValueRoom = 255;

/// The parameters of a list field: three that name its source, then its filter.
enum ListParameter { kListFilter = 3 };
/// Those of a sub-base field: four that name the base, then how its records are made and filtered.
enum SubBaseParameter { kSubBaseCreateMode = 4, kSubBaseFilter, kSubBaseParameters };

using Fields = std::vector<TPG_UserComponent*>;

bool IsShownInput(const TPG_SubUserData& field) {
    return !field.HasStyle(kHiddenStyle) && !field.HasType(kStaticField);
}

// A macro belongs to the record even when it is hidden or static.
bool IsRecordField(const TPG_SubUserData& field) {
    return field.HasType(kMacroField) || IsShownInput(field);
}

// Without the macros the numbering shifts: for a name, a macro and a city, the city is POLE_3 in
// the record but POLE_2 in the edit view. The two are matched by field name, not by number.
bool IsEditField(const TPG_SubUserData& field) {
    return !field.HasType(kMacroField) && IsShownInput(field);
}

// The hidden style is not tested, so a hidden field can still be a list column.
bool IsListField(const TPG_SubUserData& field) {
    return field.HasType(kListViewField) && !field.HasType(kStaticField);
}

std::string FieldKey(size_t index) {
    return "POLE_" + std::to_string(index + 1);
}

// Writes the fallback into `text` itself. Given a field's member, it changes the form; given a
// local string, just the output.
const std::string& FilledIn(std::string& text, std::string_view whenEmpty) {
    if (text.empty()) text = whenEmpty;
    return text;
}

std::vector<std::string_view> FirstFields(std::string_view list, size_t count) {
    return SplitFields(list, count);
}

// A macro of two lines gives CodeLines 2, then Code1 and Code2, each cut to kValueRoom.
void DescribeMacro(std::string_view code, TProfileText& out) {
    const std::vector<std::string_view> lines = TextLines(code);
    out.Entry("CodeLines", lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        out.Entry("Code" + std::to_string(i + 1), lines[i].substr(0, kValueRoom));
    }
}

/// Of several types the last gives its word, but each leaves its own keys and defaults.
void DescribeField(TPG_SubUserData& field, TProfileText& out) {
    out.Entry("Nazwa", FilledIn(field.name, field.text));
    const char* type = "string";
    std::string initial = field.defaultValue;
    if (field.HasType(kDateField)) {
        type = "DATA";
        initial = FilledIn(field.defaultValue, "{DATA}");
    }
    if (field.HasType(kNumberField)) {
        type = "INTEGER";
        // `initial` is a copy, so the 0 reaches the output while the field's own default stays
        // empty, unlike the date's and the checkbox's fallbacks.
        FilledIn(initial, "0");
    }
    if (field.HasType(kCheckboxField)) {
        type = "CHECKBOX";
        initial = FilledIn(field.defaultValue, "X");
    }
    if (field.HasType(kListField)) {
        type = "LISTA";
        initial = field.defaultValue;
        FilledIn(field.parameters, "1;Adresy;Nazwa");
        out.Entry("Link", Joined(FirstFields(field.parameters, kListFilter), ';'));
    }
    if (field.HasType(kEnumField)) {
        type = "Enum";
        // The output gets an empty default here, but the field keeps its own.
        initial.clear();
        out.Entry("Enum", FilledIn(field.parameters, "1;"));
    }
    if (field.HasType(kSubBaseField)) {
        type = "Base";
        FilledIn(field.parameters, "linkID;Baza;destDir;Opis;createMode;Filtering");
        // The index of the create mode, 4, is also the number of parts before it. Of the fallback,
        // linkID to Opis go here, while createMode and Filtering are left to DescribeEditField.
        out.Entry("Base", Joined(FirstFields(field.parameters, kSubBaseCreateMode), ';'));
    }
    if (field.HasType(kUsersListField)) type = "USERS_LIST";
    if (field.HasType(kMacroField)) {
        type = "Macro";
        DescribeMacro(field.parameters, out);
    }
    out.Entry("Typ", type);
    out.Entry("def_val", initial.substr(0, kValueRoom));
}

void DescribeEditField(const TPG_SubUserData& field, TProfileText& out) {
    out.Entry("srcField", field.name);
    out.Entry("FORM_FIELD", field.name);
    // The entries are indexed below without a size check, so FirstFields has to return all six
    // even when the field has fewer parameters.
    const std::vector<std::string_view> parameters = FirstFields(field.parameters, kSubBaseParameters);
    if (field.HasType(kSubBaseField)) out.Entry("createMode", parameters[kSubBaseCreateMode]);
    // True for either type, so HasType has to accept any bit of the mask. A field with both takes
    // the list's filter, at index 3, rather than the sub-base's at 5.
    if (field.HasType(kListField | kSubBaseField)) {
        out.Entry("filtering",
                  field.HasType(kListField) ? parameters[kListFilter] : parameters[kSubBaseFilter]);
    }
}

class TFormDescriber {
public:
    TFormDescriber(TPG_WndUserInfo& components, TFormSettings settings, double columnUnit)
        : components_(components), settings_(std::move(settings)), columnUnit_(columnUnit) {}

    // Good for one call, as it moves `skipped_` out at the end.
    TFormDefinition Describe() {
        // The record comes first: it gives the fields their names.
        std::string record = Record(Choose(IsRecordField));
        const Fields edited = Choose(IsEditField);
        std::string editView = EditView(edited);
        std::string listView = ListView(edited.size());
        return {std::move(record), std::move(editView), std::move(listView), std::move(skipped_)};
    }

private:
    Fields Choose(bool (*wanted)(const TPG_SubUserData&)) {
        Fields fields;
        for (int32_t i = 0; i < components_.Count(); ++i) {
            TPG_UserComponent* component = components_.Item(i);
            if (!component->IsText()) {
                // Noted on every pass: a picture at index 2 is listed three times, or four when
                // ListView has to choose the list fields itself.
                skipped_.push_back(i);
            } else if (wanted(component->field)) {
                fields.push_back(component);
            }
        }
        return fields;
    }

    Fields ListFields(size_t most) {
        Fields fields = Choose(IsListField);
        // Memo fields move to the front before the cut below, so they are the last to be dropped.
        // Order is otherwise kept: a, M1, b, M2 becomes M1, M2, a, b.
        std::ranges::stable_partition(fields, [](const auto* c) { return c->field.HasStyle(kMemoStyle); });
        // With 20 list fields, a `most` of 12 leaves 12 and a `most` of 30 leaves 17. The list can
        // shrink but not grow, so no null pointers are added.
        fields.resize(std::min({fields.size(), most, kMostListFields}));
        return fields;
    }

    int32_t ColumnWidth(const TPG_UserComponent& component) const {
        if (component.field.HasStyle(kMemoStyle)) return kMemoColumn;
        if (component.field.HasType(kCheckboxField | kDateField)) return kNarrowestColumn;
        // With a unit of 8, a box 120 wide gets 15 characters; one 20 wide would get under 3 and
        // is raised to 5. The unit must not be 0.
        return std::max(Truncate((component.right - component.left) / columnUnit_), kNarrowestColumn);
    }

    std::string Record(const Fields& fields) {
        TProfileText out;
        out.Section(kConfigSection);
        out.Entry("Nazwa", settings_.baseName);
        out.Entry("ID", settings_.baseId);
        out.Entry("FORMULARZ", settings_.fileName + ".frm");
        out.Entry(kFieldCountKey, fields.size());
        out.Entry("Opis", settings_.description);
        out.Entry("Locate", settings_.locate);
        out.Entry("logoBMP", settings_.baseName + ".bmp");
        for (size_t i = 0; i < fields.size(); ++i) {
            out.Section(FieldKey(i));
            DescribeField(fields[i]->field, out);
        }

        const Fields listed = ListFields(fields.size());
        out.Section("Pola listowe");
        out.Entry("ILOSC_POL", listed.size());
        for (size_t i = 0; i < listed.size(); ++i) {
            // These keys count the columns, memo fields first, and not the record's sections. A
            // value reads like "Miasto;15", name and then width.
            out.Entry(FieldKey(i), listed[i]->field.name + ';' + std::to_string(ColumnWidth(*listed[i])));
        }
        return out.Text();
    }

    std::string EditView(const Fields& fields) const {
        TProfileText out;
        out.Section(kConfigSection);
        out.Entry("Opis", settings_.baseName);
        out.Entry("editID", settings_.baseId);
        out.Entry("srcRecName", settings_.baseName);
        out.Entry("formName", settings_.fileName + ".frm");
        out.Entry("focusField", settings_.focusField);
        out.Entry(kFieldCountKey, fields.size());
        out.Entry("Liczba stron", settings_.pageCount);
        for (size_t i = 0; i < fields.size(); ++i) {
            out.Section(FieldKey(i));
            DescribeEditField(fields[i]->field, out);
        }
        return out.Text();
    }

    std::string ListView(size_t editFieldCount) {
        // List fields already named in the settings are taken as they stand.
        if (settings_.listFields.empty()) {
            std::vector<std::string_view> names;
            for (const TPG_UserComponent* listed : ListFields(editFieldCount))
                names.push_back(listed->field.name);
            // Component 0 holds the settings, so its parameters are passed along for the choice to
            // be kept with the form. It must exist.
            settings_.SetListFields(Joined(names, ';'), components_.Item(0)->field.parameters);
        }
        TProfileText out;
        out.Section(kConfigSection);
        out.Entry("Opis", settings_.baseName);
        out.Entry("srcRec", settings_.baseName);
        out.Entry("editView", settings_.baseName);
        out.Entry("Liczba lini", settings_.lineCount);
        out.Entry("Pola", settings_.listFields);
        return out.Text();
    }

    TPG_WndUserInfo& components_;
    // The describer's own copy, which ListView may complete without touching the caller's.
    TFormSettings settings_;
    double columnUnit_;
    std::vector<int32_t> skipped_;
};

}  // namespace

// `components` is changed in place, so the caller's form keeps the filled-in names, defaults and
// parameters.
TFormDefinition DefineForm(TPG_WndUserInfo& components, TFormSettings settings, double columnUnit) {
    return TFormDescriber(components, std::move(settings), columnUnit).Describe();
}
