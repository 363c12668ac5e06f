/*
 * Opens a DDE conversation by creating a hidden window, passes commands to that window as
 * messages, and ends the conversation by destroying it. Connect has to succeed before Execute can;
 * the exchange with the server itself runs inside the window's procedure.
 */
#include "export/dde/dde_client.h"

#include <utility>

#include "export/dde/dde_conversation.h"
#include "foundation/module.h"
#include "pg_pane2.h"

namespace {

// The class is an ANSI one on purpose: that is what tells a server that our commands are bytes.
constexpr char kWindowClass[] = "BRAVELIN_DDE_TMP";

ATOM RegisterClientClass() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WndProc_DDE;
    windowClass.cbWndExtra = TDdeConversation::kWindowExtraBytes;
    windowClass.hInstance = LibraryInstance();
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassA(&windowClass);
}

}  // namespace

TBrv_DDE::TBrv_DDE() {
    // A static local, so that the class is registered once however many clients are made.
    [[maybe_unused]] static const ATOM registered = RegisterClientClass();
}

bool TBrv_DDE::Connect(const std::string& application) {
    if (window_) return true;
    const ATOM applicationAtom = GlobalAddAtomA(application.c_str());
    const ATOM topicAtom = GlobalAddAtomA("System");
    // A null atom would invite every server there is.
    if (applicationAtom && topicAtom) {
        // The window looks for its server while it is being created, and creation fails if none
        // answers. A null handle therefore means no conversation, and the atoms can be dropped
        // right afterwards.
        window_ = CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, nullptr, nullptr, LibraryInstance(),
                                  reinterpret_cast<void*>(MAKELPARAM(applicationAtom, topicAtom)));
    }
    GlobalDeleteAtom(applicationAtom);
    GlobalDeleteAtom(topicAtom);
    return window_ != nullptr;
}

void TBrv_DDE::Disconnect() {
    if (window_) DestroyWindow(std::exchange(window_, nullptr));
}

bool TBrv_DDE::Execute(std::string_view command) {
    if (!window_) return false;
    // SendMessage returns only when the window is done with the block, so it may be freed on
    // return.
    const TCountedBlock block = CommandBlock(command);
    return block && SendMessageA(window_, kExecuteRequest, 0, reinterpret_cast<LPARAM>(block.Handle())) != 0;
}

std::string QuoteDdeText(std::string_view text) {
    std::string quoted;
    for (const char code : text) quoted.append(code == '"' ? 2 : 1, code);
    return quoted;
}
