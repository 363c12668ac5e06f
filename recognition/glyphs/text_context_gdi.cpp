/*
 * Draws text through a device context and puts back the font that a selection displaced.
 */
#include "recognition/glyphs/text_context.h"

#include "foundation/code_page.h"

int TRKDC::SetBkMode(int mode) {
    return dc_ ? ::SetBkMode(Get(), mode) : 0;
}

void TRKDC::SetTextColor(COLORREF colour) {
    ::SetTextColor(Get(), colour);
}

void TRKDC::SelectFont(const TRKFont& font) {
    // Restoring first makes replaced_ the font the context began with, not one from an earlier
    // call.
    RestoreObject();
    replaced_ = SelectObject(Get(), font.Get());
}

void TRKDC::RestoreObject() {
    if (replaced_) SelectObject(Get(), std::exchange(replaced_, nullptr));
}

void TRKDC::TextOut(int x, int y, std::string_view text) {
    const std::wstring wide = ToWide(text);
    ::TextOutW(Get(), x, y, wide.data(), static_cast<int>(wide.size()));
}
