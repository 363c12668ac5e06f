// TStatusBar: the progress bar that a window draws into its host's status window.
#pragma once

#include <windows.h>

#include <string>

/// Without a status window nothing is drawn.
class TStatusBar {
public:
    HWND Window() const { return window_; }
    void SetWindow(HWND window) { window_ = window; }

    /// Drawn in front of the percentage.
    void SetOperation(std::string_view caption) { operation_ = caption; }
    /// Sets the status window's own text.
    void SetText(std::string_view text) const;
    /// Empties the status window and the caption.
    void ClearStatus();

    /// The percentage is that of the current stage.
    void DrawProgressBar(int32_t percent) const;
    /// Draws only a percentage that differs from the last.
    void ShowProgress(int32_t percent);

private:
    HWND window_ = nullptr;
    std::string operation_;
    int32_t lastPercent_ = 0;
};

/// Lends the bar a status window for a scope, and clears that window at its end.
class TStatusScope {
public:
    TStatusScope(TStatusBar& bar, HWND window) : bar_(bar), outer_(bar), window_(window) {
        bar.SetWindow(window);
    }
    ~TStatusScope();
    TStatusScope(const TStatusScope&) = delete;
    TStatusScope& operator=(const TStatusScope&) = delete;

private:
    TStatusBar& bar_;
    TStatusBar outer_;
    HWND window_;
};

/// A recognition fills the bar in four stages. There is one current stage for all windows, and later bars
/// stay within the stage at which the last recognition ended.
void StartStages();
void NextStage();
