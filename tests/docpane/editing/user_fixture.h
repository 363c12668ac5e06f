// Plays the user and the host of a viewer window, through real messages.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "docpane/window/pane_class.h"
#include "foundation/code_page.h"
#include "tests/docpane/page_fixture.h"
#include "tests/support/test_pane.h"

/// Holds a modifier key down for a scope.
class THeldKey {
public:
    explicit THeldKey(int key) : key_(key) { Set(0x80); }
    ~THeldKey() { Set(0); }

private:
    void Set(BYTE state) const {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[key_] = state;
        SetKeyboardState(keys);
    }

    int key_;
};

/// Runs an action once on the next dialog or popup menu that opens. The action has to close it.
class TWhenModal {
public:
    explicit TWhenModal(std::function<void(HWND modal)> action) : timer_(SetTimer(nullptr, 0, 10, Look)) {
        action_ = std::move(action);
    }
    ~TWhenModal() {
        KillTimer(nullptr, timer_);
        EXPECT_FALSE(std::exchange(action_, nullptr)) << "no dialog or menu has opened";
    }

private:
    static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD) {
        for (const char* type : {"#32770", "#32768"}) {
            const HWND modal = FindWindowA(type, nullptr);
            if (action_ && IsWindowVisible(modal)) return std::exchange(action_, nullptr)(modal);
        }
    }

    static inline std::function<void(HWND)> action_;
    UINT_PTR timer_;
};

/// A window in edit mode whose white page is 400 units square, and shown at a pixel to the unit.
class TUserTest : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    TUserTest() {
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        own_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HostProcedure)));
        TRKDib paper;
        paper.CreateWhite(400, 400);
        Show(paper);
    }

    void Show(const TRKDib& image) {
        window.Load(image);
        PG_SetDibRes(window, 400);
        pane->SetFixedZoom(16384);
        PG_Set_EditMode(window);
        SetFocus(window);
    }

    TPG_WndUserInfo& Users() { return pane->Page().users; }
    TPG_UserComponent& Component(int32_t index) { return *Users().Item(index); }
    int32_t Selection() const { return pane->Tracker().index; }

    /// Fields stand below each other, 30 units apart.
    TPG_SubUserData& AddField(std::string_view text, uint32_t type = 0, uint32_t style = 0) {
        const LONG top = 20 + 30 * Users().Count();
        TPG_SubUserData& field = AddNote(Users(), {50, top, 250, top + 24}, text).field;
        field.type = type;
        field.style = style;
        pane->InvalidateAll();
        return field;
    }
    POINT MiddleOf(int32_t index) {
        const RECT box = pane->Map().ToWindowRect(Component(index).Box());
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }

    void Mouse(UINT message, POINT at) { SendMessageA(window, message, 0, MAKELPARAM(at.x, at.y)); }
    void Drag(POINT from, POINT to) {
        Mouse(WM_LBUTTONDOWN, from);
        Mouse(WM_MOUSEMOVE, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        Mouse(WM_MOUSEMOVE, to);
        Mouse(WM_LBUTTONUP, to);
    }
    void Click(POINT at) { Drag(at, at); }
    void DoubleClick(POINT at) {
        Click(at);
        Mouse(WM_LBUTTONDBLCLK, at);
        Mouse(WM_LBUTTONUP, at);
    }
    void Command(UINT command) { SendMessageA(window, WM_COMMAND, command, 0); }

    /// Null when none is open.
    HWND Editor() const { return FindWindowExA(window, nullptr, "EDIT", nullptr); }
    std::string EditorText() const {
        std::wstring text(GetWindowTextLengthW(Editor()), L'\0');
        GetWindowTextW(Editor(), text.data(), static_cast<int>(text.size()) + 1);
        return FromWide(text);
    }

    /// Keys go to the editor when there is one.
    void Press(WPARAM key) {
        const HWND target = Editor() ? Editor() : window;
        SendMessageW(target, WM_KEYDOWN, key, 1);
        if (key == VK_RETURN || key == VK_TAB) SendMessageW(target, WM_CHAR, key, 1);
    }
    void Type(std::string_view text) {
        for (const wchar_t letter : ToWide(text)) SendMessageW(Editor(), WM_CHAR, letter, 1);
    }

    /// The notifications since the last call, each as "offset from WM_USER, field, text" in UTF-8.
    Texts TakeHeard() { return std::exchange(heard_, {}); }

    /// What the host does on a notification.
    std::function<void(UINT notification, WPARAM field, char* buffer)> host;

private:
    static LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto& self = *reinterpret_cast<TUserTest*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message >= PG_WM_FIELD_OPENING && message <= PG_WM_PICK_USER) {
            char* buffer = reinterpret_cast<char*>(lParam);
            self.heard_.push_back(std::to_string(message - WM_USER) + " " + std::to_string(wParam) + " " +
                                  ToUtf8(buffer));
            if (self.host) self.host(message, wParam, buffer);
        }
        return CallWindowProcA(self.own_, window, message, wParam, lParam);
    }

    Texts heard_;
    WNDPROC own_ = nullptr;

protected:
    /// Last, because a window that is destroyed with an editor open still notifies the host.
    const TTestPane window{399, 399};
    const std::shared_ptr<TPG_Window> pane = PaneOf(window);

    void TearDown() override { host = nullptr; }
};
