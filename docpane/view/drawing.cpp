/*
 * Paints packed images and frames into a device context, in the context's own coordinates. DrawDib
 * reads the bit count and sends one-bit images to DrawMonoDib and all others to DrawColorDib,
 * which works on a copy because it has to change the header. The frames are polylines, and they
 * rely on GDI leaving out the last pixel of such a line.
 */
#include "docpane/view/drawing.h"

#include <iterator>

#include "docpane/storage/coordinates.h"
#include "foundation/byte_reader.h"
#include "foundation/counted_memory.h"
#include "foundation/gdi_handles.h"
#include "imaging/image/bmp_handle.h"
#include "imaging/image/lent_dib.h"

namespace {

constexpr COLORREF kLightGrey = RGB(202, 202, 202);

void DrawCorner(HDC dc, COLORREF colour, POINT from, POINT corner, POINT to) {
    // Declared before the selection and so destroyed after it: GDI does not delete a pen that is
    // still selected.
    const TOwnedPen pen(CreatePen(PS_SOLID, 1, colour));
    const TSelection selection(dc, pen.Get());
    const POINT points[] = {from, corner, to};
    Polyline(dc, points, std::size(points));
}

void DrawBevel(HDC dc, const RECT& rect, COLORREF lit, COLORREF shaded) {
    const auto [left, top, right, bottom] = rect;
    DrawCorner(dc, lit, {left, bottom}, {left, top}, {right, top});
    // Drawn second, this line takes over both shared corners. Polyline omits its end point, so it
    // must aim at left - 1 to colour the pixel at left.
    DrawCorner(dc, shaded, {right, top}, {right, bottom}, {left - 1, bottom});
}

}  // namespace

void DrawDib(HDC dc, ByteView image, const RECT& destination, const RECT& source) {
    const bool mono = TByteReader(image).Read<BITMAPINFOHEADER>().biBitCount == 1;
    (mono ? DrawMonoDib : DrawColorDib)(dc, image, destination, source);
}

void DrawMonoDib(HDC dc, ByteView image, const RECT& destination, const RECT& source) {
    TLentDib(image).Draw(dc, destination, source, true, TMonoReach::ToLastColumn);
}

void DrawColorDib(HDC dc, ByteView image, const RECT& destination, const RECT& source) {
    const TCountedBlock block = TCountedBlock::CopyOf(image);
    const TBMPHandle checked(block.Handle());
    // A header that describes more bytes than were passed in draws nothing.
    if (!checked.HasImage() || checked.TotalSize() > image.size()) return;
    // GDI looks for the palette wherever the header says that it ends, and draws nothing for a header that
    // gives no planes.
    auto* info = static_cast<BITMAPINFO*>(block.Handle());
    info->bmiHeader.biSize = kDibHeaderSize;
    info->bmiHeader.biPlanes = 1;
    const TDibRows rows = {checked.Bits(), checked.Width(), checked.Height(), checked.Stride(), false};
    DrawColorRows(dc, *info, rows, destination, source);
}

void DrawOutline(HDC dc, const RECT& rect) {
    const auto [left, top, right, bottom] = rect;
    // The first corner is repeated to close the outline.
    const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    Polyline(dc, corners, std::size(corners));
}

void DrawRaisedFrame(HDC dc, const RECT& rect) {
    // For a left edge at 10 the outer bevel lies at 8 and the inner one at 9, so the rectangle's
    // own pixels stay untouched.
    DrawBevel(dc, Inflated(rect, 2), kWhite, kBlack);
    DrawBevel(dc, Inflated(rect, 1), kLightGrey, kGrey);
}
