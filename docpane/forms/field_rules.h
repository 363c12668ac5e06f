// What a field's type makes of the text that is typed into it.
#pragma once

#include <chrono>
#include <string>

#include "docpane/storage/field_record.h"

/// Today, by the local clock.
std::chrono::year_month_day GetSystemDate();

/// A day named in Polish ("jutro", "w piątek") or written year-month-day, as "2024-03-09". A part that is
/// missing or out of range is today's.
std::string InterpretDate(const std::string& text, std::chrono::year_month_day today);

/// The text as the field stores it. A single character always stays as it is.
std::string ApplyFieldRules(const TPG_SubUserData& field, std::string text);
