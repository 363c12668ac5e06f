// A stand-in for the little of Windows that the window-free folders use, so that the trainer and the fuzzers
// run on the build machine itself. It is no part of the DLL.
#pragma once

#include <stddef.h>
#include <stdint.h>

#define WINAPI
#define CALLBACK

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using UINT = uint32_t;
using BOOL = int32_t;
using CHAR = char;
using SIZE_T = size_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using COLORREF = DWORD;

using HANDLE = void*;
using HGLOBAL = void*;
using HINSTANCE = struct HINSTANCE__*;
using HWND = struct HWND__*;
using HDC = struct HDC__*;
using HBITMAP = struct HBITMAP__*;
using HFONT = struct HFONT__*;

constexpr BOOL FALSE = 0, TRUE = 1;
#define WM_USER 0x0400

// ---- Records

struct POINT {
    LONG x, y;
};

struct SIZE {
    LONG cx, cy;
};

struct RECT {
    LONG left, top, right, bottom;
};

union LARGE_INTEGER {
    int64_t QuadPart;
};

struct RGBQUAD {
    BYTE rgbBlue, rgbGreen, rgbRed, rgbReserved;
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth, biHeight;
    WORD biPlanes, biBitCount;
    DWORD biCompression, biSizeImage;
    LONG biXPelsPerMeter, biYPelsPerMeter;
    DWORD biClrUsed, biClrImportant;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

#pragma pack(push, 2)
struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1, bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)

constexpr DWORD BI_RGB = 0;

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return red | green << 8 | blue << 16;
}

constexpr int LF_FACESIZE = 32;
constexpr LONG FW_NORMAL = 400, FW_MEDIUM = 500, FW_BOLD = 700;
constexpr BYTE NONANTIALIASED_QUALITY = 3;
constexpr BYTE EASTEUROPE_CHARSET = 238;

struct LOGFONTA {
    LONG lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight;
    BYTE lfItalic, lfUnderline, lfStrikeOut, lfCharSet;
    BYTE lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
};

// ---- Global memory. Every block is fixed: its handle is its address.

constexpr UINT GMEM_FIXED = 0, GMEM_MOVEABLE = 0x02, GMEM_ZEROINIT = 0x40;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT, GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, SIZE_T size);
HGLOBAL GlobalFree(HGLOBAL block);
SIZE_T GlobalSize(HGLOBAL block);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);

// ---- Files

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(-1))
constexpr DWORD GENERIC_READ = 0x80000000, GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 1, FILE_SHARE_WRITE = 2;
constexpr DWORD CREATE_NEW = 1, OPEN_EXISTING = 3;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 1, FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 1;

HANDLE CreateFileA(const char* path, DWORD access, DWORD sharing, void*, DWORD disposition, DWORD, HANDLE);
BOOL CloseHandle(HANDLE file);
BOOL ReadFile(HANDLE file, void* bytes, DWORD count, DWORD* done, void*);
BOOL WriteFile(HANDLE file, const void* bytes, DWORD count, DWORD* done, void*);
BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* length);
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER position, LARGE_INTEGER*, DWORD);
BOOL SetEndOfFile(HANDLE file);
BOOL FlushFileBuffers(HANDLE file);
DWORD GetFileAttributesA(const char* path);
BOOL MoveFileExA(const char* from, const char* to, DWORD);
BOOL DeleteFileA(const char* path);

// A wide path stands for the narrow one of its characters below 256, the others being '?'; narrow paths
// are taken a byte a character. The native programs make wide paths only of narrow ones.
constexpr UINT CP_ACP = 0;
int MultiByteToWideChar(UINT codePage, DWORD, const char* text, int length, wchar_t* wide, int room);
HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD sharing, void*, DWORD disposition, DWORD, HANDLE);
DWORD GetFileAttributesW(const wchar_t* path);
BOOL MoveFileExW(const wchar_t* from, const wchar_t* to, DWORD);
BOOL DeleteFileW(const wchar_t* path);

// ---- The rest

constexpr UINT MB_OK = 0, MB_ICONSTOP = 0x10, MB_SYSTEMMODAL = 0x1000;
constexpr int IDOK = 1;

/// Writes the message to standard error.
int MessageBoxW(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style);
inline BOOL MessageBeep(UINT) {
    return 1;
}
inline void PostQuitMessage(int) {}
HINSTANCE GetModuleHandleA(const char* name);
