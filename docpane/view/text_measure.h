// Measuring code page 1250 text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "foundation/text_font.h"

struct TOCRContainer;

/// A font that exists, and is selected into a context, for a scope.
class TFontInUse {
public:
    TFontInUse(HDC dc, const LOGFONTA& font) : font_(CreateTextFont(font)), selection_(dc, font_.Get()) {}

private:
    TOwnedFont font_;
    TSelection selection_;
};

/// In the font that is selected into the context.
SIZE GetTextSize(HDC dc, std::string_view text);
int32_t TextWidth(HDC dc, std::string_view text);
int32_t TextHeight(HDC dc, std::string_view text);

/// On the screen when no context is given.
int32_t CharWidthInFont(char character, const LOGFONTA& font, HDC dc = nullptr);

/// The text of a recognised line, with as many spaces as fit into each gap, or with at most one.
/// Nothing for a line that does not exist.
std::string GetLineText(const TOCRContainer& page, int32_t line, bool singleSpaces);

/// Characters 0, 2, 4 and so on.
std::string EverySecondCharacter(std::string_view text);
