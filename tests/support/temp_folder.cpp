/*
 * Claims a directory under the Windows folder by creating it, and builds the path of each file
 * from the stored path_, which ends in a backslash. Writing throws on failure, while reading gives
 * a missing file as empty bytes.
 */
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "foundation/file.h"

TTempFolder::TTempFolder() {
    // Not the user's own temporary folder: a user name may have a dot in it.
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    const std::string stem =
        std::string(windows) + "\\Temp\\pg" + std::to_string(GetCurrentProcessId()) + "_";
    // Creating the folder is itself the test for a free name: if the one ending in _0 exists, _1
    // is tried. Any other error would recur for each number, so it throws.
    for (int number = 0;; ++number) {
        path_ = stem + std::to_string(number) + "\\";
        if (CreateDirectoryA(path_.c_str(), nullptr)) return;
        if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot create " + path_);
    }
}

TTempFolder::~TTempFolder() {
    // A read-only file could otherwise stop the removal on Windows.
    for (const std::string& name : FileNames()) SetFileAttributesA(Path(name).c_str(), FILE_ATTRIBUTE_NORMAL);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TTempFolder::Write(const std::string& name, ByteView bytes) const {
    if (!WriteWholeFile(Path(name), bytes)) throw std::runtime_error("cannot write " + Path(name));
    return Path(name);
}

Bytes TTempFolder::Read(const std::string& name) const {
    return ReadWholeFile(Path(name)).value_or(Bytes());
}

std::vector<std::string> TTempFolder::FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives no fixed order.
    std::ranges::sort(names);
    return names;
}
