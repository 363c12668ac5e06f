// Files: the owner of an open one, and the one way to replace one. Narrow paths are in the machine's code
// page; a wide path can name a file that the code page has no letters for.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "foundation/bytes.h"

/// Owns one open file. On a file that did not open, every operation fails.
class TRK_File {
public:
    TRK_File() = default;
    ~TRK_File() { Close(); }
    TRK_File(TRK_File&& other) noexcept;
    TRK_File& operator=(TRK_File&& other) noexcept;

    /// Asks for no write access, so a read-only file opens too.
    static TRK_File OpenToRead(const std::string& path);
    /// An existing file, for reading and writing in place.
    static TRK_File OpenToUpdate(const std::string& path);
    /// Fails when the file exists already.
    static TRK_File CreateNew(const std::string& path);
    static TRK_File CreateNew(const std::wstring& path);

    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }

    /// 0 when it cannot be had.
    int64_t Length() const;
    bool Seek(int64_t position);

    /// False unless all the bytes were read, or written.
    [[nodiscard]] bool Read(ByteSpan bytes);
    [[nodiscard]] bool Write(ByteView bytes);

    /// Cuts the file off at `length`.
    bool Truncate(int64_t length);
    /// Returns once what was written is on the disk.
    bool Flush();
    void Close();

private:
    explicit TRK_File(HANDLE handle) : handle_(handle) {}

    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

/// Writes a file beside its target and renames it over the target on Commit. Until then, and after any
/// failure, the old file is untouched; an uncommitted replacement is deleted.
class TFileReplacement {
public:
    explicit TFileReplacement(const std::string& path);
    explicit TFileReplacement(std::wstring path);
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    /// False once the new file could not be created or a write has failed.
    bool Ok() const { return ok_; }

    /// A failure is remembered, so it is enough to look at the result of Commit.
    bool Write(ByteView bytes);

    /// Makes the new file whole on the disk without renaming it yet: for files that are replaced together.
    [[nodiscard]] bool Finish();
    [[nodiscard]] bool Commit();

private:
    std::wstring path_;
    std::wstring temporaryPath_;  ///< Empty unless there is a file of ours to delete.
    TRK_File file_;
    bool ok_ = false;
};

/// Replaces the file, or creates it, with these bytes. On failure the old file is untouched.
[[nodiscard]] bool WriteWholeFile(const std::string& path, ByteView bytes);

/// Nothing when the file cannot be opened or read, or is larger than a block can be.
std::optional<Bytes> ReadWholeFile(const std::string& path);

bool FileExists(const std::string& path);
bool FileExists(const std::wstring& path);
bool RemoveFile(const std::string& path);
bool RemoveFile(const std::wstring& path);

/// The path as the wide calls take it.
std::wstring WidePath(std::string_view path);
