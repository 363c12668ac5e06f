// Starts a DDE server that is not running, from its entry in the [embedding] section of the Windows profile.
#pragma once

#include <optional>
#include <string>

/// Starts the word processor or the spreadsheet, minimised. False for any other application.
bool LaunchDdeServer(std::string_view application);
bool LaunchWordProcessor();
bool LaunchSpreadsheet();

/// The third of at least four comma-separated fields, when it names an existing file.
std::optional<std::string> ExtractServerPath(std::string_view profileValue);
