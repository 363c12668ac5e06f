// Owners of GDI objects and device contexts. They count what they hold, so that a test can see a leak.
// Only for code that is left out of the native build.
#pragma once

#include <windows.h>

#include <utility>

/// How many GDI objects and device contexts the owners below hold at this moment.
inline int gdiHandlesHeld = 0;

template <class Handle, auto Destroy>
class TGdiHandle {
public:
    TGdiHandle() = default;
    /// Takes over the handle, which may be null.
    explicit TGdiHandle(Handle handle) : handle_(handle) { gdiHandlesHeld += handle != nullptr; }
    TGdiHandle(TGdiHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    TGdiHandle& operator=(TGdiHandle&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~TGdiHandle() {
        if (!handle_) return;
        Destroy(handle_);
        --gdiHandlesHeld;
    }

    explicit operator bool() const { return handle_ != nullptr; }
    Handle Get() const { return handle_; }

private:
    Handle handle_ = nullptr;
};

namespace gdi_handles {
// The address of an imported function is no constant, so it cannot be a template argument itself.
inline void DestroyObject(HGDIOBJ object) {
    DeleteObject(object);
}
inline void DestroyContext(HDC dc) {
    DeleteDC(dc);
}
}  // namespace gdi_handles

using TOwnedPen = TGdiHandle<HPEN, gdi_handles::DestroyObject>;
using TOwnedBrush = TGdiHandle<HBRUSH, gdi_handles::DestroyObject>;
using TOwnedFont = TGdiHandle<HFONT, gdi_handles::DestroyObject>;
using TOwnedBitmap = TGdiHandle<HBITMAP, gdi_handles::DestroyObject>;
using TOwnedRegion = TGdiHandle<HRGN, gdi_handles::DestroyObject>;
/// From CreateCompatibleDC or CreateDC.
using TOwnedDC = TGdiHandle<HDC, gdi_handles::DestroyContext>;

/// Selects an object into a context for a scope. Declare it after the object's owner.
class TSelection {
public:
    TSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~TSelection() {
        if (previous_) SelectObject(dc_, previous_);
    }
    TSelection(const TSelection&) = delete;
    TSelection& operator=(const TSelection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

/// The context of a window's client area for a scope; of the screen for a null window.
class TClientDC {
public:
    explicit TClientDC(HWND window) : window_(window), dc_(GetDC(window)) {
        gdiHandlesHeld += dc_ != nullptr;
    }
    ~TClientDC() {
        if (!dc_) return;
        ReleaseDC(window_, dc_);
        --gdiHandlesHeld;
    }
    TClientDC(const TClientDC&) = delete;
    TClientDC& operator=(const TClientDC&) = delete;

    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};
