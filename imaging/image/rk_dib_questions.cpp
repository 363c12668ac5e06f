// TRKDib: the colour of the paper, and the white box around a point.
#include "imaging/image/bit_row.h"
#include "imaging/image/rk_dib.h"

namespace {

/// Keeps a white box clear of the frame to its left and right.
constexpr int32_t kBoxInset = 3;

/// The first position from `from` on that is not white, or else `limit`; `from` when it lies beyond that.
template <class IsWhite>
int32_t WalkWhite(int32_t from, int32_t step, int32_t limit, IsWhite isWhite) {
    while ((step < 0 ? from > limit : from < limit) && isWhite(from)) from += step;
    return from;
}

}  // namespace

bool TRKDib::IsNegative() const {
    if (!IsMono()) return false;
    const std::span<const RGBQUAD> palette = Palette();
    const bool lighterFirst = IsLighterFirst(palette[0], palette[1]);
    // Two entries equally bright have no darker one.
    if (!lighterFirst && !IsLighterFirst(palette[1], palette[0])) return false;
    int64_t black = 0;
    for (int32_t y = 0; y < Height(); ++y) black += CountBlackInRow(RowPtr(y), 0, Width() - 1);
    const int64_t pixels = int64_t{Width()} * Height();
    // A negative is inverted where it is loaded, so a tie must not be one, or a page that is half dark would
    // be turned over on every load.
    return 2 * (lighterFirst ? pixels - black : black) > pixels;
}

COLORREF TRKDib::PaperColor(bool negative) const {
    if (!IsMono()) return kWhiteColor;
    const std::span<const RGBQUAD> palette = Palette();
    const bool firstIsDarker = IsLighterFirst(palette[1], palette[0]);
    return ColorOf(palette[negative == firstIsDarker ? 0 : 1]);
}

POINT TRKDib::CentreInWhite(int32_t x, int32_t y) const {
    if (GetPixel(x, y) == 0) return {x, y};
    const auto columnIsWhite = [&](int32_t column) {
        return IsWhite(column, y - 1) && IsWhite(column, y) && IsWhite(column, y + 1);
    };
    const auto rowIsWhite = [&](int32_t row) { return IsRowWhite(x - 1, x + 1, row); };
    const int32_t left = WalkWhite(x - 1, -1, 1, columnIsWhite);
    const int32_t right = WalkWhite(x + 1, 1, Width() - 1, columnIsWhite);
    const int32_t top = WalkWhite(y - 1, -1, 1, rowIsWhite);
    const int32_t bottom = WalkWhite(y + 1, 1, Height() - 1, rowIsWhite);
    return {(left + right) / 2, (top + bottom) / 2};
}

bool TRKDib::IsRowWhite(int32_t x1, int32_t x2, int32_t y) const {
    for (int32_t x = x1; x <= x2; ++x) {
        if (!IsWhite(x, y)) return false;
    }
    return true;
}

RECT TRKDib::WhiteBoxAround(int32_t x, int32_t y) const {
    const auto pixelIsWhite = [&](int32_t column) { return IsWhite(column, y); };
    const int32_t left = WalkWhite(x, -1, 0, pixelIsWhite) + kBoxInset;
    const int32_t right = WalkWhite(x, 1, Width() - 1, pixelIsWhite) - kBoxInset;
    const auto rowIsWhite = [&](int32_t row) { return IsRowWhite(left, right, row); };
    return {left, WalkWhite(y, -1, 0, rowIsWhite), right, WalkWhite(y, 1, Height() - 1, rowIsWhite)};
}

RECT TRKDib::FindWhiteBox(int32_t x, int32_t y) const {
    const POINT centre = CentreInWhite(x, y);
    return WhiteBoxAround(centre.x, centre.y);
}
