// Runs the tests' DDE server for a scope.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/code_page.h"
#include "tests/dde_server/dde_server.h"
#include "tests/support/temp_folder.h"

using Lines = std::vector<std::string>;

// The destructor body stops the server before folder_ is destroyed, so the log's folder outlives
// the process that writes to it.
class TTestServer {
public:
    enum Start { Now, ByTheClient };

    explicit TTestServer(Start start = Now) {
        // Set before any start, because a process gets its copy of the environment when it is
        // created.
        SetEnvironmentVariableA(dde_server::kLogVariable, folder_.Path(kLog).c_str());
        if (start == ByTheClient) return;
        WinExec(('"' + Program() + '"').c_str(), SW_HIDE);
        // Waits up to 1000 times 20 ms, or 20 seconds.
        for (int waits = 0; !Window() && waits < 1000; ++waits) Sleep(20);
        EXPECT_TRUE(Window()) << "the server did not start";
    }
    ~TTestServer() { Stop(); }

    static std::string Program() {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        const std::string tests = path;
        return tests.substr(0, tests.rfind('\\')) + "\\dde_server.exe";
    }

    /// Returns once the server has handled all that was posted to it, and has ended.
    void Stop() {
        DWORD id = 0;
        // Without a window there is nothing to stop, so the destructor may follow an explicit
        // Stop().
        if (!GetWindowThreadProcessId(Window(), &id)) return;
        // Opened before the close is posted, while the process is still there to be opened.
        const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
        // Posted, not sent, so it queues behind the messages posted earlier.
        PostMessageA(Window(), WM_CLOSE, 0, 0);
        WaitForSingleObject(process, 20'000);
        CloseHandle(process);
    }

    /// In UTF-8.
    Lines Log() const {
        std::istringstream log(ToUtf8(TextOfBytes(folder_.Read(kLog))));
        Lines lines;
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    /// The commands since the last call.
    Lines TakeCommands() {
        Lines commands = Log();
        // Dropped first, so that taken_ counts commands alone: with 3 taken before and 5 now, the
        // last 2 are returned.
        std::erase(commands, dde_server::kTerminated);
        commands.erase(commands.begin(), commands.begin() + std::exchange(taken_, std::ssize(commands)));
        return commands;
    }

private:
    static constexpr char kLog[] = "commands.log";

    static HWND Window() { return FindWindowA(dde_server::kWindowClass, dde_server::kReady); }

    TTempFolder folder_;
    std::ptrdiff_t taken_ = 0;
};
