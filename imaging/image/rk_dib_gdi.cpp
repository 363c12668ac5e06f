// TRKDib: drawing, and the conversions that go through device bitmaps.
#include <algorithm>
#include <vector>

#include "foundation/gdi_handles.h"
#include "imaging/image/bit_row.h"
#include "imaging/image/inclusive_rect.h"
#include "imaging/image/rk_dib.h"

namespace {

/// Draws the black runs of image rows as horizontal lines. Destination columns are fixed point numbers.
class TRunRenderer {
public:
    TRunRenderer(HDC dc, const RECT& destination, const RECT& source, int32_t imageWidth, TMonoReach reach)
        : dc_(dc),
          origin_(destination.left * kOne),
          step_(WidthOf(destination) * kOne / WidthOf(source)),
          firstColumn_(source.left),
          lastColumn_(imageWidth - 1) {
        // How far after the first pixel's start the last drawn pixel may start.
        const int64_t room =
            destination.right * kOne - origin_ - (reach == TMonoReach::BeforeLastColumn ? 1 : 0);
        if (room < 0) {
            lastColumn_ = -1;
        } else if (step_ > 0) {
            lastColumn_ = static_cast<int32_t>(std::min<int64_t>(lastColumn_, firstColumn_ + room / step_));
        }
    }

    void DrawRow(const uint8_t* row, int32_t y) {
        ends_.clear();
        ForEachBlackRun(row, std::max(firstColumn_, 0), lastColumn_, [&](int32_t first, int32_t last) {
            const auto end =
                static_cast<LONG>((origin_ + (last + 1 - firstColumn_) * step_) >> kFractionBits);
            const auto length = static_cast<LONG>(((last - first + 1) * step_ + kRoundUp) / kOne);
            ends_.insert(ends_.end(), {{end - length, y}, {end, y}});
        });
        if (ends_.empty()) return;
        pointsPerLine_.resize(ends_.size() / 2, 2);
        PolyPolyline(dc_, ends_.data(), pointsPerLine_.data(), static_cast<DWORD>(pointsPerLine_.size()));
    }

private:
    static constexpr int kFractionBits = 10;
    static constexpr int64_t kOne = 1 << kFractionBits;
    /// Lengths are nearly always rounded up, so that thin strokes survive in a reduced page.
    static constexpr int64_t kRoundUp = 888;

    HDC dc_;
    int64_t origin_;
    int64_t step_;
    int32_t firstColumn_;
    int32_t lastColumn_;
    std::vector<POINT> ends_;
    std::vector<DWORD> pointsPerLine_;
};

/// A monochrome bitmap of the image at another size; none on failure.
TOwnedBitmap StretchedBitmap(const TRKDib& image, int32_t width, int32_t height) {
    const TOwnedDC from(CreateCompatibleDC(nullptr)), to(CreateCompatibleDC(nullptr));
    if (!from || !to) return {};
    const TOwnedBitmap whole(CreateDIBitmap(from.Get(), image.InfoHeader(), CBM_INIT, image.Bits(),
                                            image.BitmapInfo(), DIB_RGB_COLORS));
    const TSelection wholeSelected(from.Get(), whole.Get());
    TOwnedBitmap stretched(CreateCompatibleBitmap(from.Get(), width, height));
    if (!whole || !stretched) return {};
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
    if (!Create(info.bmWidth, info.bmHeight, info.bmPlanes * info.bmBitsPixel)) return false;
    const BITMAPINFOHEADER header = *InfoHeader();
    const TClientDC screen(nullptr);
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
    const double width = Width() * scale, height = Height() * scale;
    // The sides are truncated.
    if (std::min(width, height) < 1 || !(std::max(width, height) < kMaxPageSide + 1)) return;
    const SIZE size = {static_cast<LONG>(width), static_cast<LONG>(height)};
    if (IsMono() && scale <= 1) return ReduceMono(size.cx, size.cy);
    const TOwnedBitmap bitmap = StretchedBitmap(*this, size.cx, size.cy);
    TRKDib scaled;
    if (bitmap && scaled.FromBitmap(bitmap.Get())) *this = std::move(scaled);
}

void TRKDib::Draw(HDC dc, const RECT& destination, const RECT& source, bool whiten, TMonoReach reach) const {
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

RECT TRKDib::SourceOrWhole(const RECT& source) const {
    return IsRectEmpty(&source) ? RECT{0, 0, Width() - 1, Height() - 1} : source;
}

void TRKDib::DrawColor(HDC dc, const RECT& destination, const RECT& source) const {
    if (IsEmpty()) return;
    const RECT from = SourceOrWhole(source);
    // StretchDIBits counts the rows of a bottom-up image from the bottom.
    const int32_t rowsBelow = Height() - 1 - from.bottom;
    StretchDIBits(dc, destination.left, destination.top, WidthOf(destination), HeightOf(destination),
                  from.left, rowsBelow, WidthOf(from), HeightOf(from), Bits(), BitmapInfo(), DIB_RGB_COLORS,
                  SRCCOPY);
}

void TRKDib::DrawMonoRows(HDC dc, const RECT& destination, const RECT& source, bool whiten, const RECT& clear,
                          TMonoReach reach) const {
    if (whiten) PatBlt(dc, clear.left, clear.top, WidthOf(clear), HeightOf(clear), WHITENESS);
    if (HeightOf(destination) <= 0) return;
    const RECT from = SourceOrWhole(source);
    const float rowsPerLine = static_cast<float>(HeightOf(from)) / HeightOf(destination);
    TRunRenderer renderer(dc, destination, from, Width(), reach);
    const int32_t lastLine = std::min(clear.bottom, destination.bottom);
    for (int32_t y = std::max(clear.top, destination.top); y <= lastLine; ++y) {
        const auto row = static_cast<int32_t>((y - destination.top) * double{rowsPerLine} + from.top);
        if (row >= Height()) return;
        if (row >= 0) renderer.DrawRow(RowPtr(row), y);
    }
}
