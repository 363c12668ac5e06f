#include "imaging/image/row_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

/// The rectangle round four points.
RECT BoundsOf(const POINT (&corners)[4]) {
    RECT bounds = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const POINT& corner : corners) {
        bounds = {std::min(bounds.left, corner.x), std::min(bounds.top, corner.y),
                  std::max(bounds.right, corner.x), std::max(bounds.bottom, corner.y)};
    }
    return bounds;
}

/// What the device shows of its logical plane, and a device pixel more all round, where a line rounds to
/// it; all of it when the device does not say. GetClipBox maps only two corners of what the device shows:
/// under a mapping that mirrors an axis or turns the plane, they may come unordered, or as the diagonal of a
/// turned box. The four corners of that rectangle, taken to the device and back, bound the whole.
RECT ShownPart(HDC dc) {
    constexpr RECT kWholePlane = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    // A metafile keeps what it is given for a device that it does not know yet, so it is given it all.
    const DWORD kind = GetObjectType(dc);
    if (kind == OBJ_ENHMETADC || kind == OBJ_METADC) return kWholePlane;
    RECT box;
    if (GetClipBox(dc, &box) == ERROR) return kWholePlane;
    POINT corners[4] = {
        {box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}};
    if (!LPtoDP(dc, corners, 4)) return kWholePlane;
    const RECT device = BoundsOf(corners);
    POINT back[4] = {{device.left - 1, device.top - 1},
                     {device.right + 1, device.top - 1},
                     {device.left - 1, device.bottom + 1},
                     {device.right + 1, device.bottom + 1}};
    if (!DPtoLP(dc, back, 4)) return kWholePlane;
    return BoundsOf(back);
}

/// How many rows above and below its own a line drawn with the context's pen may paint.
int32_t PenReach(HDC dc) {
    const HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    const int size = GetObjectW(pen, 0, nullptr);
    if (size == sizeof(LOGPEN)) {
        LOGPEN plain;
        if (GetObjectW(pen, sizeof plain, &plain) == size) return plain.lopnWidth.x + 1;
    } else if (size >= static_cast<int>(offsetof(EXTLOGPEN, elpStyleEntry))) {
        std::vector<uint8_t> described(std::max<size_t>(size, sizeof(EXTLOGPEN)));
        if (GetObjectW(pen, size, described.data()) == size)
            return static_cast<int32_t>(reinterpret_cast<const EXTLOGPEN*>(described.data())->elpWidth) + 1;
    }
    return INT32_MAX;
}

/// GDI maps the clip of a stretch from one rectangle to the other by the product of their sides, per axis, in
/// 32 bits; past that it draws a few columns or rows at most.
constexpr int64_t kLongestStretch = INT32_MAX;

/// `length` device pixels from `first` that show `sourceLength` pixels of the image from `source`, on one
/// axis.
struct TStretchSpan {
    int64_t first, length, source, sourceLength;
};

/// The stretch of one axis as GDI is handed it: whole, as the caller gave it, where GDI can map it, so that
/// every device pixel shows what GDI itself chooses. A longer one is cut to the part from `shownFirst` to
/// `shownLast`, in spans short enough for GDI whose edges are those of image pixels: each device pixel then
/// shows the image pixel under its centre.
std::vector<TStretchSpan> StretchSpans(const TStretchSpan& whole, int64_t shownFirst, int64_t shownLast) {
    const auto [first, length, source, sourceLength] = whole;
    if (length <= 0 || sourceLength <= 0 || length * sourceLength <= kLongestStretch) return {whole};
    // The image pixel under the centre of a device pixel, the left or upper one where the centre lies on an
    // edge; and the first device pixel whose centre lies on image pixel i.
    const auto under = [&](int64_t offset) { return ((2 * offset + 1) * sourceLength - 1) / (2 * length); };
    const auto start = [&](int64_t i) { return (2 * length * i + sourceLength) / (2 * sourceLength); };
    const int64_t firstShown = std::max<int64_t>(shownFirst - first, 0);
    const int64_t lastShown = std::min<int64_t>(shownLast - first, length - 1);
    if (lastShown < firstShown) return {};
    // n image pixels span at most n x length / sourceLength + 1 device pixels.
    const auto pixels = std::max<int64_t>(
        1, static_cast<int64_t>(std::sqrt(double(kLongestStretch) * sourceLength / length) / 2));
    std::vector<TStretchSpan> spans;
    const int64_t last = under(lastShown);
    for (int64_t i = under(firstShown); i <= last; i += pixels) {
        const int64_t end = std::min(i + pixels, last + 1);
        const int64_t from = start(i), to = start(end);
        if (to > from) spans.push_back({first + from, to - from, source + i, end - i});
    }
    return spans;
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
    // Rows that the device does not show are not walked.
    const RECT shown = ShownPart(dc);
    const int64_t penReach = PenReach(dc);
    const auto lastLine = static_cast<int32_t>(
        std::min({int64_t{clear.bottom}, int64_t{destination.bottom}, shown.bottom + penReach}));
    const auto firstLine =
        static_cast<int32_t>(std::max({int64_t{clear.top}, int64_t{destination.top}, shown.top - penReach}));
    for (int32_t y = firstLine; y <= lastLine; ++y) {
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
    const RECT shown = ShownPart(dc);
    const auto downs = StretchSpans({destination.top, HeightOf(destination), from.top, HeightOf(from)},
                                    shown.top, shown.bottom);
    const auto acrosses = StretchSpans({destination.left, WidthOf(destination), from.left, WidthOf(from)},
                                       shown.left, shown.right);
    for (const TStretchSpan& down : downs) {
        // StretchDIBits counts the source rows from the bottom of the image, whichever way they are stored.
        const int64_t rowsBelow = rows.height - down.source - down.sourceLength;
        for (const TStretchSpan& across : acrosses) {
            StretchDIBits(dc, static_cast<int>(across.first), static_cast<int>(down.first),
                          static_cast<int>(across.length), static_cast<int>(down.length),
                          static_cast<int>(across.source), static_cast<int>(rowsBelow),
                          static_cast<int>(across.sourceLength), static_cast<int>(down.sourceLength),
                          rows.bits, &info, DIB_RGB_COLORS, SRCCOPY);
        }
    }
}
