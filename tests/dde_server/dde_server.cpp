/*
 * Runs a message loop for two windows of one class that hold DDE conversations. An initiation is
 * answered if its application and topic fit; a command is logged first and then acknowledged, put
 * off, or met with a termination, as the words in it say. One late command is remembered across
 * messages and settled by the next. A timer or a close message ends the loop.
 */
#include "tests/dde_server/dde_server.h"

#include <windows.h>

#include <dde.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

using namespace dde_server;

/// Should a test die, the server does not stay behind for long.
constexpr UINT kLifetimeMilliseconds = 120'000;

HWND windows[2];
// The block of the command that still waits for its answer, or 0 if none does.
LPARAM lateCommand = 0;

void Log(const std::string& line) {
    // Opened and closed for each line, so a command is in the file even if it then ends the
    // process. Binary mode keeps '\n' as one byte.
    if (FILE* file = std::fopen(std::getenv(kLogVariable), "ab")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

void Post(HWND client, UINT message, HWND from, LPARAM lParam = 0) {
    PostMessageA(client, message, reinterpret_cast<WPARAM>(from), lParam);
}

void Acknowledge(HWND client, HWND from, LPARAM command, bool accepted) {
    Post(client, WM_DDE_ACK, from, PackDDElParam(WM_DDE_ACK, accepted ? 0x8000 : 0, command));
}

std::string AtomName(ATOM atom) {
    // Zeroed, so an atom without a name gives an empty string.
    char name[256] = {};
    GlobalGetAtomNameA(atom, name, sizeof name);
    return name;
}

void OnInitiate(HWND window, HWND client, LPARAM atoms) {
    const std::string application = AtomName(LOWORD(atoms)), topic = AtomName(HIWORD(atoms));
    if ((application != "WINWORD" && application != "EXCEL") || lstrcmpiA(topic.c_str(), "System") != 0)
        return;
    // The answer to an initiation has to be sent, not posted, and it carries atoms added for it.
    SendMessageA(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(window),
                 MAKELPARAM(GlobalAddAtomA(application.c_str()), GlobalAddAtomA(topic.c_str())));
}

void OnExecute(HWND window, HWND client, LPARAM block) {
    const std::string command = static_cast<const char*>(GlobalLock(reinterpret_cast<HGLOBAL>(block)));
    GlobalUnlock(reinterpret_cast<HGLOBAL>(block));
    Log(command);
    // Finds a word anywhere in the command. "STRANGER_LEAVES" contains "LEAVE", so it has to be
    // tested before kLeave.
    const auto says = [&](const char* word) { return command.find(word) != std::string::npos; };
    // The comparison gives 1 for the first window and 0 for the second, which picks the other one.
    const HWND stranger = windows[window == windows[0]];

    // The earlier command is settled before this one is looked at, and the exchange frees the
    // place for another late one.
    if (lateCommand) Acknowledge(client, window, std::exchange(lateCommand, 0), true);
    if (says(kDie)) ExitProcess(1);
    if (says(kLate)) {
        lateCommand = block;
    } else if (says(kStrangerLeaves)) {
        Post(client, WM_DDE_TERMINATE, stranger);
        Acknowledge(client, window, block, true);
    } else if (says(kStrangerAccepts) || says(kLeave)) {
        if (says(kStrangerAccepts)) Acknowledge(client, stranger, block, true);
        Post(client, WM_DDE_TERMINATE, window);
    } else {
        Acknowledge(client, window, block, !says(kRefuse));
    }
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto client = reinterpret_cast<HWND>(wParam);
    switch (message) {
        case WM_DDE_INITIATE: OnInitiate(window, client, lParam); return 0;
        case WM_DDE_EXECUTE: OnExecute(window, client, lParam); return 0;
        case WM_DDE_TERMINATE: Log(kTerminated); return 0;
        case WM_TIMER:
        case WM_CLOSE: PostQuitMessage(0); return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char*, int) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);
    for (HWND& window : windows) {
        window = CreateWindowA(kWindowClass, "", 0, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    }
    SetTimer(windows[0], 1, kLifetimeMilliseconds, nullptr);
    // Comes last, because a client may start as soon as it sees this title.
    SetWindowTextA(windows[0], kReady);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
