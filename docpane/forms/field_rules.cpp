/*
 * Turns typed text into what a field stores: upper case for some types and a written date for
 * others. ApplyFieldRules hands a date field's text and the local date to InterpretDate, which
 * looks for a Polish day word and otherwise reads figures. Both paths end in Written, so text that
 * is neither, such as "abc", becomes today's date.
 */
#include "docpane/forms/field_rules.h"

#include <cstdio>
#include <optional>

#include "foundation/code_page.h"

namespace {

namespace chrono = std::chrono;

// The whole text must equal a keyword, so entries are in upper case. A month is a flat 31 days:
// from 2024-01-31 it leads to 2024-03-02.
constexpr struct {
    const char* keyword;
    int days;
} kRelativeDays[] = {
    {"JUTRO", 1},         {"WCZORAJ", -1},         {"PRZEDWCZORAJ", -2},  {"DZIŚ"_cp, 0},
    {"POJUTRZE", 2},      {"PO JUTRZE", 2},        {"NA JUTRO", 1},       {"DZISIAJ", 0},
    {"ZA TYDZIEŃ"_cp, 7}, {"TYDZIEŃ TEMU"_cp, -7}, {"ZA MIESIĄC"_cp, 31},
};

constexpr int kDaysInWeek = 7;

/// From Sunday on.
constexpr const char* kWeekdays[kDaysInWeek][2] = {
    {"NIEDZIELA", "NIEDZIELA"}, {"PONIEDZIAŁEK"_cp, "W PONIEDZIAŁEK"_cp},
    {"WTOREK", "WE WTOREK"},    {"ŚRODA"_cp, "W ŚRODĘ"_cp},
    {"CZWARTEK", "W CZWARTEK"}, {"PIĄTEK"_cp, "W PIĄTEK"_cp},
    {"SOBOTA", "W SOBOTĘ"_cp},
};

/// Two-digit years from here on are in the 1900s, those before it in the 2000s.
constexpr int kCenturyPivot = 30;

/// A weekday is that of this week, ahead or past; today's own name means a week from now.
std::optional<int> DaysFromToday(const std::string& upperCase, chrono::weekday today) {
    for (const auto& [keyword, days] : kRelativeDays) {
        if (upperCase == keyword) return days;
    }
    for (int day = 0; day < kDaysInWeek; ++day) {
        if (upperCase != kWeekdays[day][0] && upperCase != kWeekdays[day][1]) continue;
        // c_encoding counts from Sunday as 0, like the table. On a Wednesday (3), Friday (5) gives
        // 2, Monday (1) gives -2 and Wednesday itself 0, which becomes 7.
        const int days = day - static_cast<int>(today.c_encoding());
        return days != 0 ? days : kDaysInWeek;
    }
    return std::nullopt;
}

bool StartsWithZeroYear(const std::string& text) {
    char word[4] = {};
    std::sscanf(text.c_str(), "%3s", word);
    return TextOfField(word) == "0" || TextOfField(word) == "00";
}

chrono::year_month_day ReadFigures(const std::string& text, chrono::year_month_day today) {
    int year = 0, month = 0, day = 0;
    std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day);
    // Settled before the next line, which makes 2000 even of the 0 that a missing year leaves.
    const bool hasYear = year > 0 || StartsWithZeroYear(text);
    if (year < 100) year += year < kCenturyPivot ? 2000 : 1900;
    // "2024-13-05" keeps its year and day but takes today's month.
    return {hasYear ? chrono::year(year) : today.year(),
            month >= 1 && month <= 12 ? chrono::month(month) : today.month(),
            day >= 1 && day <= 31 ? chrono::day(day) : today.day()};
}

std::string Written(chrono::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

chrono::year_month_day GetSystemDate() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {chrono::year(now.wYear), chrono::month(now.wMonth), chrono::day(now.wDay)};
}

std::string InterpretDate(const std::string& text, chrono::year_month_day today) {
    const chrono::sys_days start(today);
    const std::optional<int> days = DaysFromToday(ToUpper(text), chrono::weekday(start));
    // Adding to a count of days carries over the month's end: 2024-02-28 plus 2 is 2024-03-01.
    return days ? Written(start + chrono::days(*days)) : Written(ReadFigures(text, today));
}

std::string ApplyFieldRules(const TPG_SubUserData& field, std::string text) {
    if (text.size() < 2) return text;
    if (field.HasType(kUpperCaseField)) text = ToUpper(text);
    return field.HasType(kDateField) ? InterpretDate(text, GetSystemDate()) : text;
}
