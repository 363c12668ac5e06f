// A colour surface to draw on and read back. Not for the native build.
#pragma once

#include <algorithm>

#include "foundation/gdi_handles.h"

// Draws through GDI into a 32-bit bitmap whose pixels the test reads straight from memory. Colours
// go in and come out as COLORREF; Swapped converts them at the border to the pixels.
class TCanvas {
public:
    TCanvas(int width, int height, COLORREF paper = RGB(255, 255, 255))
        : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
        // The negative height stores the top row first, and 32-bit rows have no padding, so pixel
        // (x, y) lies at y * width + x.
        const BITMAPINFO info = {{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0},
                                 {}};
        bitmap_ = TOwnedBitmap(
            CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0));
        SelectObject(DC(), bitmap_.Get());
        std::fill_n(pixels_, width * height, Swapped(paper));
    }

    /// What the window's client area shows once it has been painted.
    static TCanvas Of(HWND window) {
        UpdateWindow(window);
        RECT client;
        GetClientRect(window, &client);
        TCanvas canvas(client.right, client.bottom);
        // The window's DC is a temporary that lives until the end of this statement, long enough
        // for the copy.
        BitBlt(canvas.DC(), 0, 0, client.right, client.bottom, TClientDC(window).Get(), 0, 0, SRCCOPY);
        return canvas;
    }

    HDC DC() const { return dc_.Get(); }
    RECT Whole() const { return {0, 0, width_, height_}; }
    COLORREF At(int x, int y) const { return Swapped(pixels_[y * width_ + x]); }

    /// Right and bottom are exclusive here and below.
    int Count(COLORREF colour, const RECT& area) const {
        int count = 0;
        ForEach(colour, area, [&](int, int) { ++count; });
        return count;
    }
    int Count(COLORREF colour) const { return Count(colour, Whole()); }

    /// Round all pixels of the colour; all zero when there is none.
    RECT Bounds(COLORREF colour) const {
        RECT bounds = {};
        ForEach(colour, Whole(), [&](int x, int y) {
            const RECT pixel = {x, y, x + 1, y + 1};
            // UnionRect ignores an empty rectangle, so the zero start does not pull the bounds
            // towards the origin.
            UnionRect(&bounds, &bounds, &pixel);
        });
        return bounds;
    }

    bool operator==(const TCanvas& other) const {
        return std::equal(pixels_, pixels_ + width_ * height_, other.pixels_,
                          other.pixels_ + other.width_ * other.height_,
                          [](uint32_t a, uint32_t b) { return Swapped(a) == Swapped(b); });
    }

private:
    // COLORREF has red in the lowest byte, the bitmap has blue there. RGB(255, 0, 0) is 0x0000FF
    // and becomes 0xFF0000; a second call turns it back. The top byte is dropped, so it plays no
    // part in comparisons.
    static uint32_t Swapped(uint32_t colour) { return __builtin_bswap32(colour) >> 8; }

    template <class Visit>
    void ForEach(COLORREF colour, const RECT& area, Visit visit) const {
        // Clipped to the canvas, so an area may reach past its edges.
        for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, height_); ++y) {
            for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, width_); ++x) {
                if (At(x, y) == colour) visit(x, y);
            }
        }
    }

    int width_, height_;
    // Points into the memory of bitmap_ and is valid only as long as that exists.
    uint32_t* pixels_ = nullptr;
    TOwnedBitmap bitmap_;
    // Declared after the bitmap so that it is destroyed first: GDI does not delete a bitmap that
    // is still selected into a DC.
    TOwnedDC dc_;
};
