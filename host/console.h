// Standard output and standard error, in UTF-8 or on a terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// False when the output could not be written.
bool Print(std::wstring_view text);

/// One line on standard error.
void PrintError(std::wstring_view text);

/// A line on standard error that the next output replaces. Nothing unless that is a terminal.
void ShowProgress(std::wstring_view text);
void ClearProgress();

std::string ToUtf8(std::wstring_view text);
/// Without the byte order mark; nothing for bytes that are not UTF-8.
std::optional<std::wstring> DecodeUtf8(std::string_view bytes);

/// The library's texts are code page 1250.
std::wstring FromLibraryText(std::string_view text);
std::string ToLibraryText(std::wstring_view text);
