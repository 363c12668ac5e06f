// TDdeConversation: the DDE message protocol, as the hidden client window speaks it. The window owns it.
#pragma once

#include <windows.h>

#include <vector>

#include "foundation/counted_memory.h"

/// Asks the window to have a command carried out. lParam is its block, which stays the sender's.
constexpr UINT kExecuteRequest = WM_USER;

/// The command with zeros behind it; empty when memory runs out.
TCountedBlock CommandBlock(std::string_view command);

class TDdeConversation {
public:
    /// They hold the server's window.
    static constexpr int kWindowExtraBytes = 4;

    /// The body of WndProc_DDE.
    static LRESULT WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    explicit TDdeConversation(HWND window) : window_(window) {}
    ~TDdeConversation();

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    bool Initiate(LPARAM atoms);
    bool Broadcast(LPARAM atoms);
    bool Execute(HGLOBAL command);
    void Terminate();

    void OnInitiationAnswer(HWND sender, LPARAM atoms);
    void OnAcknowledgement(HWND sender, LPARAM answer);
    void OnTermination(HWND sender);

    /// Handles the window's DDE messages, and sleeps between them, until the command is no longer unanswered.
    void AwaitAnswer(HGLOBAL command, DWORD milliseconds);
    bool IsUnanswered(HGLOBAL command) const;

    HWND Server() const;
    void SetServer(HWND server);
    void PostTerminate(HWND to) const;

    const HWND window_;
    bool initiating_ = false;
    bool terminating_ = false;
    /// Commands that the server may still read, oldest first.
    std::vector<TCountedBlock> unanswered_;
    /// The command that was last sent, until the server accepts it.
    HGLOBAL awaited_ = nullptr;
};
