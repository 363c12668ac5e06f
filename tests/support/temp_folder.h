// A fresh folder for a scope, removed with all that is in it.
#pragma once

#include <string>
#include <vector>

#include "foundation/bytes.h"

class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    /// The path of a file in the folder. The folder's own path has no dot, so this can be a data path.
    std::string Path(const std::string& name = {}) const { return path_ + name; }

    /// Writes a file and returns its path.
    std::string Write(const std::string& name, ByteView bytes) const;
    /// No bytes for a missing file.
    Bytes Read(const std::string& name) const;
    /// Sorted.
    std::vector<std::string> FileNames() const;

private:
    std::string path_;
};
