// Makes 1-bit pages for tests and benchmarks: from character art, from rectangles, and from text.
//
// A page is a TRKDib; its Handle() is the packed image, and Duplicate() a block to hand over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "imaging/image/rk_dib.h"

/// One string a row: '#' is black and anything else white.
using Art = std::vector<std::string>;

/// As wide as the longest row.
TRKDib PageFromArt(const Art& art);
/// With '.' for white, to compare with what a test expects.
Art ArtOf(const TRKDib& page);

int64_t CountBlack(const TRKDib& page);

/// The page turned about its middle, clockwise for a positive angle: its lines then fall to the right.
TRKDib TurnedPage(const TRKDib& page, double degrees);

constexpr int kPaintDpi = 300;
constexpr int kA4Width = 2480, kA4Height = 3508;

struct TTextStyle {
    /// Also "Liberation Sans" and "Liberation Mono"; no other is sure to be installed.
    std::string face = "Liberation Serif";
    double points = 12;
    bool bold = false;
    bool italic = false;
    int dpi = kPaintDpi;

    int EmPixels() const { return static_cast<int>(points * dpi / 72 + 0.5); }
    /// From one line of a column to the next.
    int LinePitch() const { return EmPixels() * 13 / 10; }
};

/// Adds black to a white page. What falls outside the page is dropped. Texts are code page 1250.
class TPagePainter {
public:
    explicit TPagePainter(int width = kA4Width, int height = kA4Height, int dpi = kPaintDpi);

    void Rect(int left, int top, int width, int height);
    /// The outline of a rectangle, inside it.
    void Frame(int left, int top, int width, int height, int thickness = 1);
    void Stamp(int left, int top, const Art& art);
    /// Lines one pixel wide with a pixel between them, from the first column on: as many runs as ink can
    /// have.
    void Hatch(int left, int top, int width, int height);

    /// One line. Returns its cell, with right and bottom exclusive.
    RECT Text(int left, int top, std::string_view text, const TTextStyle& style = {});
    /// Paragraphs, separated by '\n', broken at spaces into ragged lines, with a gap after each paragraph.
    /// Returns the top for what follows.
    int Column(int left, int top, int width, std::string_view paragraphs, const TTextStyle& style = {});

    /// Every line of text painted so far, each ended by '\n'.
    const std::string& PaintedText() const { return text_; }

    TRKDib& Page() { return page_; }
    HGLOBAL Handle() const { return page_.Handle(); }
    TRKDib Take() { return std::move(page_); }

private:
    TRKDib page_;
    std::string text_;
};

/// About 1,500 characters each, in paragraphs separated by '\n'.
std::string_view PolishProse();
std::string_view EnglishProse();

struct TSamplePage {
    TRKDib image;
    /// As TPagePainter::PaintedText gives it.
    std::string text;
};

/// An A4 page at the style's resolution: both texts in one column, which holds them up to 12 points.
TSamplePage SamplePage(const TTextStyle& style = {});
