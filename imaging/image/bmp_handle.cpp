/*
 * Checks that a block holds a whole supported image before the view adopts it, keeping copies of
 * the header and palette but only pointing at the rows.
 */
#include "imaging/image/bmp_handle.h"

#include <algorithm>

#include "foundation/byte_reader.h"
#include "foundation/global_memory.h"

TBMPHandle::TBMPHandle(HGLOBAL block) {
    // An address stays good until its block is freed or reallocated, so no lock is left on a host's block.
    const ByteSpan bytes = TLockedBlock(block).Span();
    if (!ReadHeader(bytes.data(), bytes.size())) return;
    // Must precede LocateBits: PaletteCount is 0 while handle_ is null, so the rows would seem to
    // start at byte 40, not at 48 as with a two-entry palette.
    handle_ = block;
    LocateBits(bytes.data());
    ComputeGeometry();
}

bool TBMPHandle::ReadHeader(const uint8_t* block, size_t size) {
    TByteReader in({block, size});
    const auto header = in.Read<BITMAPINFOHEADER>();
    in.Require(IsImageSide(header.biWidth) && IsImageSide(header.biHeight));
    in.Require(PaletteEntryCount(header.biBitCount) >= 0 && header.biCompression == BI_RGB);
    // Keeps the copy below within the 256 entries of palette_.
    in.Require(header.biClrUsed <= kMaxPaletteEntries);
    if (!in.Ok()) return false;

    const ByteView palette = in.Take(sizeof(RGBQUAD) * StatedPaletteCount(header));
    const int64_t rowsSize = int64_t{RowBytes(header.biWidth, header.biBitCount)} * header.biHeight;
    in.Skip(rowsSize);
    in.Require(in.Position() <= INT32_MAX);
    if (!in.Ok()) return false;

    // Members change only after the last check, so a refused block leaves the view 0 by 0.
    header_ = header;
    MemCopy(palette_.data(), palette.data(), palette.size());
    return true;
}

void TBMPHandle::Clamp(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, Width() - 1);
    y2 = std::min(y2, LastRow());
}
