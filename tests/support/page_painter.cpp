/*
 * Builds 1-bit pages and reads them back as art, a count or a turned copy. A painter starts from a
 * white bitmap and its drawing calls only blacken pixels, so they may overlap and come in any
 * order. Hatch and Frame go through Rect, which clips to the page. Take moves the bitmap out, so
 * painting has to be finished by then.
 */
#include "tests/support/page_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "imaging/image/bit_row.h"

TRKDib PageFromArt(const Art& art) {
    size_t width = 0;
    for (const std::string& row : art) width = std::max(width, row.size());
    TPagePainter painter(static_cast<int>(width), static_cast<int>(art.size()));
    painter.Stamp(0, 0, art);
    return painter.Take();
}

Art ArtOf(const TRKDib& page) {
    Art art(page.Height());
    for (int y = 0; y < page.Height(); ++y) {
        // Each row gets the full page width, so ragged art comes back padded: "#" above "##"
        // returns as "#." above "##".
        for (int x = 0; x < page.Width(); ++x) art[y] += page.GetPixel(x, y) ? '.' : '#';
    }
    return art;
}

int64_t CountBlack(const TRKDib& page) {
    int64_t black = 0;
    for (int y = 0; y < page.Height(); ++y) black += CountBlackInRow(page.RowPtr(y), 0, page.Width() - 1);
    return black;
}

TRKDib TurnedPage(const TRKDib& page, double degrees) {
    const double angle = degrees * std::numbers::pi / 180, sine = std::sin(angle), cosine = std::cos(angle);
    const int width = page.Width(), height = page.Height();
    TRKDib turned;
    turned.CreateWhite(width, height);
    *turned.InfoHeader() = *page.InfoHeader();
    const uint8_t* topRow = page.RowPtr(0);
    const int stride = page.Stride();
    for (int y = 0; y < height; ++y) {
        uint8_t* row = turned.RowPtr(y);
        for (int x = 0; x < width; ++x) {
            // Works back from the centre of each target pixel to its source, which leaves no
            // holes. At 0 degrees fromX is x + 0.5 and truncates to x; at 90 degrees a pixel right
            // of the middle is taken from above it.
            const double dx = x + 0.5 - width / 2.0, dy = y + 0.5 - height / 2.0;
            const double fromX = width / 2.0 + dx * cosine + dy * sine;
            const double fromY = height / 2.0 - dx * sine + dy * cosine;
            // This has to precede the casts, which would turn -0.5 into column 0. Skipped pixels
            // stay white.
            if (fromX < 0 || fromX >= width || fromY < 0 || fromY >= height) continue;
            // Rows lie bottom-up in memory, so a step down the page subtracts the stride.
            const uint8_t* from = topRow - static_cast<int>(fromY) * stride;
            if (IndexInRow(from, static_cast<int>(fromX), 1) == 0) row[x / 8] &= ~PixelMask(x);
        }
    }
    return turned;
}

TPagePainter::TPagePainter(int width, int height, int dpi) {
    constexpr double kInchesPerMetre = 39.37;
    if (!page_.CreateWhite(width, height)) return;
    BITMAPINFOHEADER& header = *page_.InfoHeader();
    header.biXPelsPerMeter = header.biYPelsPerMeter = std::lround(dpi * kInchesPerMetre);
}

void TPagePainter::Rect(int left, int top, int width, int height) {
    // x2 is inclusive: left -3 and width 5 give columns 0 to 1, and a width of 0 gives x2 < x1.
    const int x1 = std::max(left, 0), x2 = std::min(left + width, page_.Width()) - 1;
    if (x2 < x1) return;
    for (int y = std::max(top, 0); y < std::min(top + height, page_.Height()); ++y) {
        BlackenRun(page_.RowPtr(y), x1, x2);
    }
}

void TPagePainter::Hatch(int left, int top, int width, int height) {
    for (int x = left; x < left + width; x += 2) Rect(x, top, 1, height);
}

void TPagePainter::Frame(int left, int top, int width, int height, int thickness) {
    Rect(left, top, width, thickness);
    Rect(left, top + height - thickness, width, thickness);
    Rect(left, top, thickness, height);
    Rect(left + width - thickness, top, thickness, height);
}

void TPagePainter::Stamp(int left, int top, const Art& art) {
    for (const std::string& row : art) {
        for (size_t x = 0; x < row.size(); ++x) {
            if (row[x] == '#') page_.SetPixel(left + static_cast<int>(x), top, 0);
        }
        ++top;
    }
}
