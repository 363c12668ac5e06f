/*
 * Writes UTF-16 text to the standard streams and converts between UTF-16, UTF-8 and code page
 * 1250. A terminal receives the UTF-16 as it is, a redirected stream UTF-8 bytes. Progress text
 * stays on the error stream's current line, and its length is remembered so that the next output
 * can blank it first.
 */
#include "console.h"

#include <windows.h>

namespace {

constexpr UINT kLibraryCodePage = 1250;

size_t progressLength = 0;

bool IsTerminal(DWORD stream) {
    DWORD mode;
    // The call fails for a file or a pipe, which tells them from a terminal.
    return GetConsoleMode(GetStdHandle(stream), &mode);
}

bool Write(DWORD stream, std::wstring_view text) {
    const HANDLE handle = GetStdHandle(stream);
    DWORD done = 0;
    if (IsTerminal(stream)) {
        return WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &done, nullptr);
    }
    const std::string bytes = ToUtf8(text);
    return WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
           done == bytes.size();
}

}  // namespace

bool Print(std::wstring_view text) {
    ClearProgress();
    return Write(STD_OUTPUT_HANDLE, text);
}

void PrintError(std::wstring_view text) {
    ClearProgress();
    Write(STD_ERROR_HANDLE, std::wstring(text) + L"\n");
}

void ShowProgress(std::wstring_view text) {
    if (!IsTerminal(STD_ERROR_HANDLE)) return;
    ClearProgress();
    Write(STD_ERROR_HANDLE, text);
    progressLength = text.size();
}

void ClearProgress() {
    // A carriage return erases nothing, so spaces cover the old text; the second return puts the
    // cursor back at the line's start.
    if (progressLength > 0) Write(STD_ERROR_HANDLE, L"\r" + std::wstring(progressLength, L' ') + L"\r");
    progressLength = 0;
}

std::string ToUtf8(std::wstring_view text) {
    // Enough for surrogate pairs too: their two units reserve 6 bytes and need 4.
    constexpr size_t kMostBytesPerUnit = 3;
    std::string bytes(text.size() * kMostBytesPerUnit, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

std::wstring FromLibraryText(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(kLibraryCodePage, 0, text.data(), static_cast<int>(text.size()),
                                    wide.data(), static_cast<int>(wide.size())));
    return wide;
}

std::string ToLibraryText(std::wstring_view text) {
    std::string bytes(text.size(), '\0');
    bytes.resize(WideCharToMultiByte(kLibraryCodePage, 0, text.data(), static_cast<int>(text.size()),
                                     bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

std::optional<std::wstring> DecodeUtf8(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                    static_cast<int>(bytes.size()), text.data(),
                                    static_cast<int>(text.size())));
    // Malformed input makes the strict conversion return 0, as empty input does, so the input's
    // size tells them apart.
    if (text.empty() && !bytes.empty()) return std::nullopt;
    return text.starts_with(L'\xFEFF') ? text.substr(1) : text;
}
