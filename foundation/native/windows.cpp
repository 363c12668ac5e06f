/*
 * Implements the Win32 calls over the C heap and POSIX files. A global block's handle points at
 * its bytes, just behind a header that records the size, so locking only returns the handle. A
 * file handle is a descriptor cast to a pointer, so the -1 of a failed open equals
 * INVALID_HANDLE_VALUE. The wide file functions narrow their paths and go through the narrow ones.
 */
#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/code_page.h"

namespace {

/// Stands in front of a block's bytes, so that the address sanitizer still guards their end.
struct alignas(16) TBlockHeader {
    // The alignment pads the header to 16 bytes: a block of 100 bytes takes 116, and its contents
    // stay as well aligned as calloc's result, up to 16.
    SIZE_T size;
};

TBlockHeader* HeaderOf(HGLOBAL block) {
    return static_cast<TBlockHeader*>(block) - 1;
}

int DescriptorOf(HANDLE file) {
    return static_cast<int>(reinterpret_cast<intptr_t>(file));
}

BOOL Transferred(ssize_t result, DWORD* done) {
    *done = result < 0 ? 0 : static_cast<DWORD>(result);
    // A read at the end of the file succeeds with 0 bytes done, and a short transfer succeeds too,
    // so the count must be looked at as well.
    return result >= 0;
}

std::string NarrowPath(const wchar_t* path) {
    std::string narrow;
    for (; *path; ++path) narrow += *path < 0x100 ? static_cast<char>(*path) : '?';
    return narrow;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T size) {
    // Zero-filled whatever the flags say. A size of 0 still yields a block, because the header is
    // always there.
    auto* header = static_cast<TBlockHeader*>(std::calloc(1, sizeof(TBlockHeader) + size));
    if (!header) return nullptr;
    header->size = size;
    return header + 1;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    if (block) std::free(HeaderOf(block));
    // Null is how GlobalFree reports success.
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL block) {
    return block ? HeaderOf(block)->size : 0;
}

void* GlobalLock(HGLOBAL block) {
    return block;
}

BOOL GlobalUnlock(HGLOBAL) {
    return TRUE;
}

HANDLE CreateFileA(const char* path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
    // CREATE_NEW fails if the file exists; every other disposition opens an existing file and
    // creates none.
    const int flags =
        (access & GENERIC_WRITE ? O_RDWR : O_RDONLY) | (disposition == CREATE_NEW ? O_CREAT | O_EXCL : 0);
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(open(path, flags, 0666)));
}

BOOL CloseHandle(HANDLE file) {
    return close(DescriptorOf(file)) == 0;
}

BOOL ReadFile(HANDLE file, void* bytes, DWORD count, DWORD* done, void*) {
    return Transferred(read(DescriptorOf(file), bytes, count), done);
}

BOOL WriteFile(HANDLE file, const void* bytes, DWORD count, DWORD* done, void*) {
    return Transferred(write(DescriptorOf(file), bytes, count), done);
}

BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* length) {
    struct stat status;
    if (fstat(DescriptorOf(file), &status) != 0) return FALSE;
    length->QuadPart = status.st_size;
    return TRUE;
}

BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER position, LARGE_INTEGER*, DWORD) {
    return lseek(DescriptorOf(file), position.QuadPart, SEEK_SET) >= 0;
}

BOOL SetEndOfFile(HANDLE file) {
    // Seeking by 0 from the current position only reads it, so the file ends where the last seek
    // or transfer left off.
    return ftruncate(DescriptorOf(file), lseek(DescriptorOf(file), 0, SEEK_CUR)) == 0;
}

/// What the native programs write is made again when it is lost, so they do not wait for the disk.
BOOL FlushFileBuffers(HANDLE) {
    return TRUE;
}

DWORD GetFileAttributesA(const char* path) {
    struct stat status;
    if (stat(path, &status) != 0) return INVALID_FILE_ATTRIBUTES;
    // Only the owner's write bit decides, not whether this process may write.
    return status.st_mode & S_IWUSR ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

BOOL MoveFileExA(const char* from, const char* to, DWORD) {
    // rename replaces an existing target by itself, so the flags are not consulted.
    return std::rename(from, to) == 0;
}

BOOL DeleteFileA(const char* path) {
    return unlink(path) == 0;
}

int MultiByteToWideChar(UINT, DWORD, const char* text, int length, wchar_t* wide, int room) {
    // A room of 0 asks for the size needed, which is the length itself, as each byte becomes one
    // wide character.
    if (room == 0) return length;
    const int count = std::min(length, room);
    // Without the unsigned step a byte such as 0xB3 could become negative; as 0xB3 it is narrowed
    // back to the same byte.
    for (int i = 0; i < count; ++i) wide[i] = static_cast<unsigned char>(text[i]);
    return count;
}

HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD sharing, void*, DWORD disposition, DWORD,
                   HANDLE) {
    return CreateFileA(NarrowPath(path).c_str(), access, sharing, nullptr, disposition, 0, nullptr);
}

DWORD GetFileAttributesW(const wchar_t* path) {
    return GetFileAttributesA(NarrowPath(path).c_str());
}

BOOL MoveFileExW(const wchar_t* from, const wchar_t* to, DWORD flags) {
    return MoveFileExA(NarrowPath(from).c_str(), NarrowPath(to).c_str(), flags);
}

BOOL DeleteFileW(const wchar_t* path) {
    return DeleteFileA(NarrowPath(path).c_str());
}

int MessageBoxW(HWND, const wchar_t* text, const wchar_t* caption, UINT) {
    std::fprintf(stderr, "%s: %s\n", ToUtf8(FromWide(caption)).c_str(), ToUtf8(FromWide(text)).c_str());
    // Answers at once, whatever buttons the style asks for.
    return IDOK;
}

HINSTANCE GetModuleHandleA(const char*) {
    return nullptr;
}
