// Laying plain text out as a recognised page.
#pragma once

#include <array>
#include <string_view>

#include "recognition/page/ocr_container.h"

/// A font with the width of each of its characters.
struct TImportFont {
    LOGFONTA font = {};
    std::array<int32_t, 256> widths = {};
};

/// Fills an empty page from the head of the text, and returns the rest. Line feeds end lines, and blank lines
/// do not count. The page ends early where a stored page's 16-bit numbers would overflow.
std::string_view SetTextPage(std::string_view text, const TImportFont& font, int32_t lines,
                             TOCRContainer& page);

/// Fills an empty page with as much of the text as fits. Carriage returns end lines; what follows the last
/// one belongs to no line.
void SetUnpagedText(std::string_view text, const TImportFont& font, TOCRContainer& page);
