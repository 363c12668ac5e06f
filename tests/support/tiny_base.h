// A tiny set of trained files, and the block letters that it reads.
//
// It has "cehnopu", 'ó', '.' and ',' in font class 0, and "EFHLT" in class 1. Its tree knows 'o' and 'e', for
// where they touch. At scale 1 the letters are those of a font 60 pixels high and 24 wide.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/page_painter.h"

struct TOCRDataBase;

/// Fills an empty set of bases.
void TeachTinyBase(TOCRDataBase& bases);
/// Writes all the files for this data path. False when the folder cannot be written to.
bool SaveTinyBase(const std::string& dataPath);

/// From the top of one line's character cells to that of the next, at scale 1.
constexpr int kTinyLinePitch = 70;

/// Paints lines, separated by '\n', from the top left corner of the first character cell. A '_' joins the
/// letters on both sides of it into one object; any character that the base does not have is a black block.
void PaintTinyText(TPagePainter& painter, int left, int top, std::string_view text, int scale = 1);

/// A small page with these lines, which start at (100, 100).
TRKDib TinyPage(std::string_view text);
