/*
 * Turns names into the form the library accepts, moves whole files to and from strings, and
 * reserves temporary names, with failure shown as an empty optional, false or an empty name.
 */
#include "files.h"

#include <windows.h>

#include <fstream>
#include <iterator>

std::optional<std::string> LibraryPath(const Path& path) {
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    char narrow[MAX_PATH];
    wchar_t again[MAX_PATH];
    // A letter that the code page lacks becomes a substitute, so the name differs after the way
    // back.
    const bool survives = WideCharToMultiByte(CP_ACP, 0, full, -1, narrow, MAX_PATH, nullptr, nullptr) &&
                          MultiByteToWideChar(CP_ACP, 0, narrow, -1, again, MAX_PATH) &&
                          std::wstring_view(full) == again;
    return survives ? std::optional<std::string>(narrow) : std::nullopt;
}

std::optional<std::string> ReadBytes(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool WriteBytes(const Path& path, std::string_view bytes) {
    const Path partial = Path(path) += L".~" + std::to_wstring(GetCurrentProcessId());
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the stream before the old file is
    // replaced.
    file.close();
    if (file && MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFileW(partial.c_str());
    return false;
}

TTemporaryFile::TTemporaryFile(const Path& extension) {
    wchar_t folder[MAX_PATH] = {}, name[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    // Both names stay empty when no name can be reserved.
    if (!GetTempFileNameW(folder, L"pg", 0, name)) return;
    name_ = reservation_ = name;
    name_ += extension;
}

TTemporaryFile::~TTemporaryFile() {
    DeleteFileW(name_.c_str());
    DeleteFileW(reservation_.c_str());
}
