// TRKDib: drawing, and the conversions that go through device bitmaps.
#include <algorithm>

#include "foundation/gdi_handles.h"
#include "imaging/image/inclusive_rect.h"
#include "imaging/image/rk_dib.h"

namespace {

/// A monochrome bitmap of the image at another size; none on failure.
TOwnedBitmap StretchedBitmap(const TRKDib& image, int32_t width, int32_t height) {
    const TOwnedDC from(CreateCompatibleDC(nullptr)), to(CreateCompatibleDC(nullptr));
    if (!from || !to) return {};
    // A new memory context holds a monochrome bitmap of 1 by 1, so what is made compatible with it
    // has 1 bit a pixel. That is where a 4-bit or 8-bit image loses its colours.
    const TOwnedBitmap whole(CreateDIBitmap(from.Get(), image.InfoHeader(), CBM_INIT, image.Bits(),
                                            image.BitmapInfo(), DIB_RGB_COLORS));
    const TSelection wholeSelected(from.Get(), whole.Get());
    TOwnedBitmap stretched(CreateCompatibleBitmap(from.Get(), width, height));
    if (!whole || !stretched) return {};
    // The caller reads the result with GetDIBits, which wants a bitmap that is selected into no
    // context, so this selection must not outlast the function.
    const TSelection stretchedSelected(to.Get(), stretched.Get());
    if (!StretchBlt(to.Get(), 0, 0, width, height, from.Get(), 0, 0, image.Width(), image.Height(),
                    SRCCOPY)) {
        return {};
    }
    return stretched;
}

}  // namespace

bool TRKDib::FromBitmap(HBITMAP bitmap) {
    Release();
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof info, &info)) return false;
    // A bitmap of a depth without a palette, such as 32 bits, is refused by Create.
    if (!Create(info.bmWidth, info.bmHeight, info.bmPlanes * info.bmBitsPixel)) return false;
    const BITMAPINFOHEADER header = *InfoHeader();
    const TClientDC screen(nullptr);
    // This fills the palette as well as the rows, as the entries lie directly behind the header
    // that BitmapInfo() points to. A result of 0 means that no row was read.
    if (!GetDIBits(screen.Get(), bitmap, 0, Height(), Bits(), BitmapInfo(), DIB_RGB_COLORS)) {
        Release();
        return false;
    }
    // GetDIBits clears the palette count.
    *InfoHeader() = header;
    return true;
}

void TRKDib::Scale(double factor) {
    const double scale = factor > 0 ? 1 / factor : 1;
    // An empty image has sides of 0 and goes no further than the test below. That test is written
    // with a negation so that it also turns away a NaN, which 0 times an infinite scale gives.
    const double width = Width() * scale, height = Height() * scale;
    // The sides are truncated.
    if (std::min(width, height) < 1 || !(std::max(width, height) < kMaxPageSide + 1)) return;
    const SIZE size = {static_cast<LONG>(width), static_cast<LONG>(height)};
    // A factor of 2 takes a 1-bit page of 2481 by 3508 to 1240 by 1754 here. Enlarging, and any
    // image of another depth, goes through GDI.
    if (IsMono() && scale <= 1) return ReduceMono(size.cx, size.cy);
    const TOwnedBitmap bitmap = StretchedBitmap(*this, size.cx, size.cy);
    TRKDib scaled;
    // The image is replaced only after both steps have succeeded.
    if (bitmap && scaled.FromBitmap(bitmap.Get())) *this = std::move(scaled);
}

void TRKDib::Draw(HDC dc, const RECT& destination, const RECT& source, bool whiten, TMonoReach reach) const {
    // Without an image BitCount() is 0, so an empty object takes the other branch, where DrawColor
    // draws nothing.
    if (IsMono()) {
        DrawMonoRows(dc, destination, source, whiten, destination, reach);
    } else {
        DrawColor(dc, destination, source);
    }
}

void TRKDib::DrawClearRect(HDC dc, const RECT& destination, const RECT& source, bool whiten,
                           const RECT& clear) const {
    if (IsMono()) {
        DrawMonoRows(dc, destination, source, whiten, clear, TMonoReach::BeforeLastColumn);
    } else {
        DrawColor(dc, destination, source);
    }
}

TDibRows TRKDib::DrawnRows() const {
    return {Bits(), Width(), Height(), Stride(), false};
}

void TRKDib::DrawColor(HDC dc, const RECT& destination, const RECT& source) const {
    // BitmapInfo() is null without an image, so the test has to come before it is dereferenced.
    if (!IsEmpty()) DrawColorRows(dc, *BitmapInfo(), DrawnRows(), destination, source);
}

void TRKDib::DrawMonoRows(HDC dc, const RECT& destination, const RECT& source, bool whiten, const RECT& clear,
                          TMonoReach reach) const {
    ::DrawMonoRows(dc, DrawnRows(), false, destination, source, whiten, clear, reach);
}
