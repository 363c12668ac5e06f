// A page to try the library on.
#pragma once

#include <string>

/// A bilevel BMP file of some Polish and English text at 300 dpi; empty when it cannot be drawn.
std::string SamplePageFile();

/// What the sample page says, a paragraph to a line.
std::wstring SamplePageText();
