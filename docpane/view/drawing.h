// Drawing that needs no page: packed images and the raised frame. All rectangles include their far edges.
#pragma once

#include <windows.h>

#include "foundation/bytes.h"

/// Draws the source pixels of a packed image, or all of it for an empty source, into the destination.
/// Bytes that are not a whole image draw nothing.
void DrawDib(HDC dc, ByteView image, const RECT& destination, const RECT& source = {});
/// Whitens the destination and draws the black runs with the context's pen, up to the pixel that starts on
/// the destination's last column.
void DrawMonoDib(HDC dc, ByteView image, const RECT& destination, const RECT& source);
void DrawColorDib(HDC dc, ByteView image, const RECT& destination, const RECT& source);

inline bool RectEqual(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

/// With the context's pen.
void DrawOutline(HDC dc, const RECT& rect);

/// A three-dimensional frame, 2 pixels wide, just outside the rectangle.
void DrawRaisedFrame(HDC dc, const RECT& rect);

/// Puts back every setting of a context at the end of a scope. Declare it after the objects that it selects.
class TSavedContext {
public:
    explicit TSavedContext(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    ~TSavedContext() { RestoreDC(dc_, state_); }
    TSavedContext(const TSavedContext&) = delete;
    TSavedContext& operator=(const TSavedContext&) = delete;

private:
    HDC dc_;
    int state_;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);
