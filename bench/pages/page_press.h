// A page of running text as an office prints it: paragraphs set in one typeface and size, in a single column,
// then worn and scanned as the practice sheets are, so that the recogniser can be measured on pages that it
// never learned from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/counted_memory.h"
#include "trainer/random.h"
#include "trainer/sheets/scanner.h"

struct TPageLayout {
    std::string typeface;
    double points = 12;
    int32_t dpi = 300;
    /// Both edges straight, or only the left one.
    bool justified = false;
    /// Paragraphs start with an indent, else they are parted by half a blank line.
    bool indents = false;
    bool ligatures = false;
    /// The distance between baselines, in ems, and the width of the column, in inches.
    double leading = 1.2, measure = 6.3;
    /// Pixels added to the width of every stroke, as a toner that spreads does.
    double spread = 0;
    TWear wear;
};

struct TPrintedPage {
    /// The packed 1-bit image, A4 or longer when the text needs it.
    TCountedBlock image;
    /// What the recogniser should read: UTF-8, a line of text a line, every quote ' or " and every dash -.
    /// A character that the typeface lacks is neither printed nor here.
    std::string truth;
};

/// Paragraphs are parted by '\n'. The same layout, text and random numbers give the same page.
TPrintedPage PrintPage(const TPageLayout& layout, std::u32string_view text, TRandom& random);
