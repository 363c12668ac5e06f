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
/// caller's header says nothing more, and the palette is filled up with a white entry 1 and black for the
/// others.
TFullInfo FullInfoOf(const TStoredDib& dib) {
    TFullInfo info{};
    const BITMAPINFOHEADER& stored = dib.header;
    info.header = OwnHeader(stored.biWidth, stored.biHeight, stored.biBitCount);
    if (dib.topDown) info.header.biHeight = -info.header.biHeight;
    info.palette[1] = {255, 255, 255, 0};
    const size_t entries = std::min<size_t>(dib.palette.size() / sizeof(RGBQUAD), info.header.biClrUsed);
    MemCopy(info.palette.data(), dib.palette.data(), entries * sizeof(RGBQUAD));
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
    // A page image is inverted where its entry 0 is white.
    const bool setIsBlack = info.palette[0].rgbBlue == 255;
    DrawMonoRows(dc, rows, setIsBlack, destination, source, whiten, destination, reach);
}
