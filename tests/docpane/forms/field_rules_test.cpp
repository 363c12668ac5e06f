#include "docpane/forms/field_rules.h"

#include <gtest/gtest.h>

#include "foundation/code_page.h"

namespace {

TEST(FieldRules, ReadDatesInWordsAndFigures) {
    using namespace std::chrono;
    const year_month_day wednesday = 2024y / February / 28;
    const std::pair<const char*, const char*> cases[] = {
        {"jutro", "2024-02-29"},      {"Po Jutrze", "2024-03-01"},
        {"dziś", "2024-02-28"},       {"tydzień temu", "2024-02-21"},
        {"za miesiąc", "2024-03-30"}, {"w poniedziałek", "2024-02-26"},
        {"piątek", "2024-03-01"},     {"w środę", "2024-03-06"},
        {"niedziela", "2024-02-25"},  {"5-3", "2005-03-28"},
        {"99-12-31", "1999-12-31"},   {"29-1-1", "2029-01-01"},
        {"30-1-1", "1930-01-01"},     {"1410-7-15", "1410-07-15"},
        {"00", "2000-02-28"},         {"0", "2000-02-28"},
        {"-5-6-7", "2024-06-07"},     {"2001-13-32", "2001-02-28"},
        {"jutro rano", "2024-02-28"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(InterpretDate(FromUtf8(typed), wednesday), stored) << typed;
    EXPECT_EQ(InterpretDate(std::string(100000, 'x'), wednesday), "2024-02-28");
}

TEST(FieldRules, LeaveASingleCharacterAlone) {
    TPG_SubUserData field;
    field.type = kUpperCaseField;
    EXPECT_EQ(ApplyFieldRules(field, "żółw"_cp), "ŻÓŁW"_cp);
    field.type |= kDateField;
    EXPECT_EQ(ApplyFieldRules(field, "ż"_cp), "ż"_cp);
}

}  // namespace
