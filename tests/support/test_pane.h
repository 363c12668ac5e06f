// A viewer window for a scope, made as a host makes it. Not for the native build.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "foundation/global_memory.h"
#include "imaging/image/rk_dib.h"
#include "pg_pane2.h"
#include "tests/support/temp_folder.h"

/// Destroying a window that was activated makes Wine wait two seconds for a window manager.
inline void ShowQuietly(HWND window) {
    ShowWindow(window, SW_SHOWNA);
    SpoolMessages();
}

class TTestPane {
public:
    /// Without a size it is never shown.
    explicit TTestPane(int width = 0, int height = 0) {
        [[maybe_unused]] static const uint32_t atom = PG_Init(0);
        window_ = CreateWindowA(PG_PANE_CLASS, "", width ? WS_POPUP : 0, 0, 0, width, height,
                                width ? nullptr : HWND_MESSAGE, nullptr, nullptr, nullptr);
        if (width) ShowQuietly(window_);
    }
    ~TTestPane() { DestroyWindow(window_); }
    TTestPane(const TTestPane&) = delete;
    TTestPane& operator=(const TTestPane&) = delete;

    operator HWND() const { return window_; }

    /// They lie beside the program. This changes the current folder, since a relative path to them has no
    /// dot.
    void UseTrainedFiles() const {
        char program[MAX_PATH];
        const std::string path(program, GetModuleFileNameA(nullptr, program, MAX_PATH));
        SetCurrentDirectoryA(path.substr(0, path.rfind('\\')).c_str());
        PG_SetDataPath(window_, "data\\ocr");
    }

    void Load(const TRKDib& image) const {
        const TTempFolder folder;
        image.SaveBmp(folder.Path("page.bmp"));
        PG_LoadDIB(window_, folder.Path("page.bmp").c_str());
    }

    /// The page image as the window would save it.
    TRKDib Image() const {
        const TTempFolder folder;
        TRKDib image;
        if (PG_WriteDibToFile(window_, folder.Path("page.bmp").c_str()))
            image.LoadBmp(folder.Path("page.bmp"));
        return image;
    }

    TPageHeader Header() const {
        TPageHeader header = {};
        PG_GetPageHeader(window_, &header);
        return header;
    }

    /// The recognised text, without white space.
    std::string Text() const {
        uint32_t size = 0, count = 0;
        const HGLOBAL block = PG_GetAllSearchTexts(window_, nullptr, &size);
        PG_MEM_COPY_GH_TO_PTR(block, 0, sizeof count, &count);
        std::string text(count, '\0');
        PG_MEM_COPY_GH_TO_PTR(block, sizeof count, count, text.data());
        GlobalFree(block);
        return text;
    }

private:
    HWND window_;
};

/// A status window that can act as a host does from within the library's message pump.
class TTestStatus {
public:
    TTestStatus()
        : window_(
              CreateWindowA("STATIC", "", WS_POPUP, 0, 1100, 400, 20, nullptr, nullptr, nullptr, nullptr)) {
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
        ShowQuietly(window_);
    }
    ~TTestStatus() { DestroyWindow(window_); }
    TTestStatus(const TTestStatus&) = delete;
    TTestStatus& operator=(const TTestStatus&) = delete;

    operator HWND() const { return window_; }

    /// Runs the action when messages are next dispatched.
    void WhenPumped(std::function<void()> action) {
        action_ = std::move(action);
        PostMessageA(window_, WM_APP, 0, 0);
    }
    /// Runs the action when the progress bar is drawn for the n-th time from now.
    void WhenDrawn(int n, std::function<void()> action) {
        action_ = std::move(action);
        drawingsLeft_ = n;
    }
    bool HasActed() const { return !action_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto& self = *reinterpret_cast<TTestStatus*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        const bool due = message == WM_APP || (message == WM_GETFONT && --self.drawingsLeft_ == 0);
        if (due && self.action_) std::exchange(self.action_, nullptr)();
        return DefWindowProcA(window, message, wParam, lParam);
    }

    HWND window_;
    std::function<void()> action_;
    int drawingsLeft_ = 0;
};
