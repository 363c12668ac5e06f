// Files and their names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

using Path = std::filesystem::path;

/// The full path in the machine's code page, as the library takes it; nothing when that lacks a letter of it.
std::optional<std::string> LibraryPath(const Path& path);

std::optional<std::string> ReadBytes(const Path& path);
/// An old file of that name stays until the new one is whole.
bool WriteBytes(const Path& path, std::string_view bytes);

/// A name in the folder for temporary files. The file, if one is made, is deleted at the end of the scope.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const Path& extension);
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const Path& Name() const { return name_; }

private:
    /// An empty file that keeps other processes from taking the name.
    Path reservation_;
    Path name_;
};
