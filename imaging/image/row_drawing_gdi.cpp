#include "imaging/image/row_drawing.h"

#include <algorithm>
#include <vector>

#include "imaging/image/bit_row.h"
#include "imaging/image/inclusive_rect.h"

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

RECT SourceOrWhole(const RECT& source, const TDibRows& rows) {
    return IsRectEmpty(&source) ? RECT{0, 0, rows.width - 1, rows.height - 1} : source;
}

}  // namespace

void DrawMonoRows(HDC dc, const TDibRows& rows, bool setIsBlack, const RECT& destination, const RECT& source,
                  bool whiten, const RECT& clear, TMonoReach reach) {
    if (whiten) PatBlt(dc, clear.left, clear.top, WidthOf(clear), HeightOf(clear), WHITENESS);
    if (HeightOf(destination) <= 0) return;
    const RECT from = SourceOrWhole(source, rows);
    const float rowsPerLine = static_cast<float>(HeightOf(from)) / HeightOf(destination);
    TRunRenderer renderer(dc, destination, from, rows.width, reach);
    std::vector<uint8_t> inverted(setIsBlack ? rows.stride : 0);
    const int32_t lastLine = std::min(clear.bottom, destination.bottom);
    for (int32_t y = std::max(clear.top, destination.top); y <= lastLine; ++y) {
        const auto row = static_cast<int32_t>((y - destination.top) * double{rowsPerLine} + from.top);
        if (row >= rows.height) return;
        if (row < 0) continue;
        const uint8_t* bits = rows.Row(row);
        if (setIsBlack) {
            std::transform(bits, bits + rows.stride, inverted.begin(), [](uint8_t byte) { return ~byte; });
            bits = inverted.data();
        }
        renderer.DrawRow(bits, y);
    }
}

void DrawColorRows(HDC dc, const BITMAPINFO& info, const TDibRows& rows, const RECT& destination,
                   const RECT& source) {
    const RECT from = SourceOrWhole(source, rows);
    // StretchDIBits counts the source rows from the bottom of the image, whichever way they are stored.
    const int32_t rowsBelow = rows.height - 1 - from.bottom;
    StretchDIBits(dc, destination.left, destination.top, WidthOf(destination), HeightOf(destination),
                  from.left, rowsBelow, WidthOf(from), HeightOf(from), rows.bits, &info, DIB_RGB_COLORS,
                  SRCCOPY);
}
