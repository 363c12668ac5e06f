// TBrv_DDE: the client side of one DDE conversation on the topic "System", in which another application
// carries out macro commands. It lives in a hidden window, whose procedure is WndProc_DDE.
#pragma once

#include <windows.h>

#include <string>

constexpr char kWordProcessorApplication[] = "WINWORD";
constexpr char kSpreadsheetApplication[] = "EXCEL";

class TBrv_DDE {
public:
    TBrv_DDE();
    ~TBrv_DDE() { Disconnect(); }
    TBrv_DDE(const TBrv_DDE&) = delete;
    TBrv_DDE& operator=(const TBrv_DDE&) = delete;

    /// Starts the application when it does not answer. A conversation that exists is kept, with whomever it
    /// is.
    bool Connect(const std::string& application);
    void Disconnect();
    /// From a successful Connect until Disconnect, even when the server has left meanwhile.
    bool IsConnected() const { return window_ != nullptr; }

    /// True when the server accepted the command within five seconds. Only the conversation's own messages
    /// are taken from the queue meanwhile.
    bool Execute(std::string_view command);

private:
    HWND window_ = nullptr;
};

/// Doubles every double quote, so that the text can stand inside a quoted argument of a macro command.
std::string QuoteDdeText(std::string_view text);
