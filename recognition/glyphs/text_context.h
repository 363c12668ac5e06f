// A font and a device context for setting text in it. Only for code that is left out of the native build.
#pragma once

#include <string_view>

#include "foundation/text_font.h"

class TRKFont {
public:
    TRKFont() = default;
    explicit TRKFont(const LOGFONTA& font) : font_(CreateTextFont(font)) {}

    HFONT Get() const { return font_.Get(); }

private:
    TOwnedFont font_;
};

class TRKDC {
public:
    /// Takes over the context; without one it makes a memory context like the screen.
    explicit TRKDC(HDC dc = nullptr) : dc_(dc ? dc : CreateCompatibleDC(nullptr)) {}
    ~TRKDC() { RestoreObject(); }

    HDC Get() const { return dc_.Get(); }

    /// The previous mode; 0 without a context.
    int SetBkMode(int mode);
    void SetTextColor(COLORREF colour);

    /// The font must live until another is selected, or until RestoreObject.
    void SelectFont(const TRKFont& font);
    /// Selects back the font that the context had before.
    void RestoreObject();

    void TextOut(int x, int y, std::string_view text);

private:
    TOwnedDC dc_;
    HGDIOBJ replaced_ = nullptr;
};
