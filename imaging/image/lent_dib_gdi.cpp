#include "imaging/image/lent_dib.h"

#include <algorithm>
#include <array>

#include "foundation/bytes.h"

namespace {

struct TFullInfo {
    BITMAPINFOHEADER header;
    std::array<RGBQUAD, kMaxPaletteEntries> palette;
};

/// The header and palette that a page image made of these bytes has, but for the direction of the rows: the
/// caller's header says nothing more.
TFullInfo FullInfoOf(const TStoredDib& dib) {
    TFullInfo info{};
    const BITMAPINFOHEADER& stored = dib.header;
    info.header = OwnHeader(stored.biWidth, stored.biHeight, stored.biBitCount);
    if (dib.topDown) info.header.biHeight = -info.header.biHeight;
    FillPalette(dib, std::span(info.palette).first(info.header.biClrUsed));
    return info;
}

}  // namespace

void TLentDib::Draw(HDC dc, const RECT& destination, const RECT& source, bool whiten,
                    TMonoReach reach) const {
    if (!stored_) return;
    const TStoredDib& dib = *stored_;
    const int32_t bits = dib.header.biBitCount;
    const TDibRows rows = {dib.rows.data(), Width(), Height(), RowBytes(Width(), bits), dib.topDown};
    const TFullInfo info = FullInfoOf(dib);
    if (bits != 1) {
        return DrawColorRows(dc, *reinterpret_cast<const BITMAPINFO*>(&info), rows, destination, source);
    }
    const bool setIsBlack = IsLighterFirst(info.palette[0], info.palette[1]);
    DrawMonoRows(dc, rows, setIsBlack, destination, source, whiten, destination, reach);
}
