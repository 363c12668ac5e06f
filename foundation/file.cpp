#include "foundation/file.h"

#include <limits>
#include <utility>

#include "foundation/fault_hook.h"

namespace {

constexpr int64_t kLargestWholeFile = std::numeric_limits<int32_t>::max();

/// A name is taken when another process is saving the same file, or was killed while it did.
constexpr int kTemporaryNames = 100;

HANDLE Open(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
    return CreateFileA(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool IsReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

TRK_File::TRK_File(TRK_File&& other) noexcept {
    *this = std::move(other);
}

TRK_File& TRK_File::operator=(TRK_File&& other) noexcept {
    const HANDLE taken = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
    Close();
    handle_ = taken;
    return *this;
}

TRK_File TRK_File::OpenToRead(const std::string& path) {
    return TRK_File(Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING));
}

TRK_File TRK_File::OpenToUpdate(const std::string& path) {
    return TRK_File(Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING));
}

TRK_File TRK_File::CreateNew(const std::string& path) {
    return CreateNew(WidePath(path));
}

TRK_File TRK_File::CreateNew(const std::wstring& path) {
    return TRK_File(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
}

int64_t TRK_File::Length() const {
    LARGE_INTEGER length;
    return *this && GetFileSizeEx(handle_, &length) ? length.QuadPart : 0;
}

bool TRK_File::Seek(int64_t position) {
    LARGE_INTEGER target;
    target.QuadPart = position;
    return *this && SetFilePointerEx(handle_, target, nullptr, FILE_BEGIN);
}

bool TRK_File::Read(ByteSpan bytes) {
    DWORD done = 0;
    return *this && ReadFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
           done == bytes.size();
}

bool TRK_File::Write(ByteView bytes) {
    // An injected fault leaves what a full disk would: a part of the bytes.
    const size_t count = FaultInjected(FaultPoint::Write, bytes.size()) ? bytes.size() / 2 : bytes.size();
    DWORD done = 0;
    return *this && WriteFile(handle_, bytes.data(), static_cast<DWORD>(count), &done, nullptr) &&
           done == bytes.size();
}

bool TRK_File::Truncate(int64_t length) {
    return Seek(length) && SetEndOfFile(handle_);
}

bool TRK_File::Flush() {
    return *this && FlushFileBuffers(handle_);
}

void TRK_File::Close() {
    if (*this) CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
}

TFileReplacement::TFileReplacement(const std::string& path) : TFileReplacement(WidePath(path)) {}

TFileReplacement::TFileReplacement(std::wstring path) : path_(std::move(path)) {
    if (path_.empty() || IsReadOnly(path_)) return;
    for (int attempt = 0; attempt < kTemporaryNames && !ok_; ++attempt) {
        std::wstring candidate = path_ + L".~" + std::to_wstring(attempt);
        file_ = TRK_File::CreateNew(candidate);
        ok_ = static_cast<bool>(file_);
        if (ok_) {
            temporaryPath_ = std::move(candidate);
        } else if (!FileExists(candidate)) {
            return;
        }
    }
}

TFileReplacement::~TFileReplacement() {
    file_.Close();
    if (!temporaryPath_.empty()) RemoveFile(temporaryPath_);
}

bool TFileReplacement::Write(ByteView bytes) {
    ok_ = ok_ && file_.Write(bytes);
    return ok_;
}

bool TFileReplacement::Finish() {
    if (file_) ok_ = ok_ && file_.Flush();
    file_.Close();
    return ok_;
}

bool TFileReplacement::Commit() {
    ok_ = Finish() && MoveFileExW(temporaryPath_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (ok_) temporaryPath_.clear();
    return ok_;
}

bool WriteWholeFile(const std::string& path, ByteView bytes) {
    TFileReplacement file(path);
    return file.Write(bytes) && file.Commit();
}

std::optional<Bytes> ReadWholeFile(const std::string& path) {
    TRK_File file = TRK_File::OpenToRead(path);
    const int64_t length = file.Length();
    if (length > kLargestWholeFile) return std::nullopt;
    Bytes bytes(static_cast<size_t>(length));
    if (!file.Read(bytes)) return std::nullopt;
    return bytes;
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool RemoveFile(const std::string& path) {
    return DeleteFileA(path.c_str());
}

bool RemoveFile(const std::wstring& path) {
    return DeleteFileW(path.c_str());
}

std::wstring WidePath(std::string_view path) {
    std::wstring wide(path.size(), L'\0');
    const int length = static_cast<int>(path.size());
    // A code page of several bytes a letter gives fewer letters than bytes.
    wide.resize(length ? MultiByteToWideChar(CP_ACP, 0, path.data(), length, wide.data(), length) : 0);
    return wide;
}
