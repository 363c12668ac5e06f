#include "docpane/window/status_bar.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "docpane/storage/coordinates.h"
#include "docpane/view/drawing.h"
#include "docpane/view/text_measure.h"
#include "foundation/code_page.h"

namespace {

constexpr struct { double low, high; } kStages[] = {{0.0, 0.1}, {0.1, 0.85}, {0.85, 0.9}, {0.9, 1.0}};

size_t stage = 0;

}  // namespace

void StartStages() {
    stage = 0;
}

void NextStage() {
    stage = std::min(stage + 1, std::size(kStages) - 1);
}

void TStatusBar::SetText(std::string_view text) const {
    if (window_) SetWindowTextW(window_, ToWide(text).c_str());
}

void TStatusBar::ClearStatus() {
    operation_.clear();
    if (const HWND window = window_) {
        SetWindowTextW(window, L"");
        InvalidateRect(window, nullptr, TRUE);
    }
}

void TStatusBar::ShowProgress(int32_t percent) {
    if (std::exchange(lastPercent_, percent) != percent) DrawProgressBar(percent);
}

void TStatusBar::DrawProgressBar(int32_t percent) const {
    const HWND window = window_;
    RECT client;
    if (!window || !GetClientRect(window, &client)) return;
    const auto [low, high] = kStages[stage];
    const double fraction = low + (high - low) * (percent / 100.0);
    const std::wstring text = ToWide(operation_ + " " + std::to_string(Truncate(100 * fraction)) + "%");

    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    const TClientDC context(window);
    const HDC dc = context.Get();
    const TSavedContext saved(dc);
    if (font) SelectObject(dc, font);
    SetTextAlign(dc, TA_CENTER);
    const int32_t y = (client.bottom - TextHeight(dc, "X")) / 2;
    const auto drawPart = [&](const RECT& part, int background, int ink) {
        SetBkColor(dc, GetSysColor(background));
        SetTextColor(dc, GetSysColor(ink));
        ExtTextOutW(dc, client.right / 2, y, ETO_OPAQUE | ETO_CLIPPED, &part, text.data(),
                    static_cast<UINT>(text.size()), nullptr);
    };
    const int32_t filled = Truncate(client.right * fraction);
    drawPart({0, 0, filled, client.bottom}, COLOR_WINDOWTEXT, COLOR_WINDOW);
    drawPart({filled, 0, client.right, client.bottom}, COLOR_WINDOW, COLOR_WINDOWTEXT);
}

TStatusScope::~TStatusScope() {
    bar_.SetWindow(window_);
    bar_.ClearStatus();
    bar_ = std::move(outer_);
}
