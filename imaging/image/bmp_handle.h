// A light view of a packed page image that somebody else owns.
#pragma once

#include <array>
#include <cstddef>

#include "imaging/image/packed_dib.h"

/// Safe over any block: unless it holds a whole uncompressed bottom-up image of 1, 4, 8 or 24 bits a pixel,
/// the view has no image, and is then 0 by 0 pixels. The owner keeps the block alive and unmoved meanwhile.
class TBMPHandle {
public:
    explicit TBMPHandle(HGLOBAL block);

    bool HasImage() const { return handle_ != nullptr; }
    /// Null without an image.
    HGLOBAL Handle() const { return handle_; }

    const BITMAPINFOHEADER& Header() const { return header_; }
    int32_t Width() const { return header_.biWidth; }
    int32_t Height() const { return header_.biHeight; }
    int32_t BitCount() const { return header_.biBitCount; }
    bool IsMono() const { return BitCount() == 1; }

    int32_t Stride() const { return stride_; }
    int32_t LastByte() const { return stride_ - 1; }
    int32_t LastRow() const { return Height() - 1; }
    /// One more than the pixels of a padded row.
    int32_t ColumnMapSize() const { return HasImage() ? stride_ * 8 / BitCount() + 1 : 1; }

    uint32_t PaletteCount() const { return StatedPaletteCount(header_) * HasImage(); }
    /// Black beyond the end of the palette.
    COLORREF PaletteColor(uint8_t index) const { return ColorOf(palette_[index]); }

    /// The bytes of the rows, and of header, palette and rows together.
    uint32_t ImageSize() const { return stride_ * Height(); }
    uint32_t TotalSize() const { return HasImage() ? BitsOffset() + ImageSize() : 0; }

    /// The first stored row, which is the bottom one.
    uint8_t* Bits() const { return bits_; }
    /// Row y from the top, which must exist.
    uint8_t* Row(int32_t y) const { return bits_ + ptrdiff_t{LastRow() - y} * stride_; }

    /// Cuts a rectangle with inclusive corners to the image. It is then empty if x2 < x1 or y2 < y1.
    void Clamp(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;

protected:
    /// The byte of a 1-bit image that holds a pixel, row padding included; null when there is none.
    uint8_t* FindByte(int32_t x, int32_t y) const {
        const bool exists = IsMono() && x >= 0 && y >= 0 && x / 8 < stride_ && y < Height();
        return exists ? Row(y) + x / 8 : nullptr;
    }

private:
    bool ReadHeader(const uint8_t* block, size_t size);
    void LocateBits(uint8_t* block) { bits_ = block + BitsOffset(); }
    void ComputeGeometry() { stride_ = RowBytes(Width(), BitCount()); }
    uint32_t BitsOffset() const { return kDibHeaderSize + sizeof(RGBQUAD) * PaletteCount(); }

    HGLOBAL handle_ = nullptr;
    BITMAPINFOHEADER header_{};
    uint8_t* bits_ = nullptr;
    int32_t stride_ = 0;
    std::array<RGBQUAD, kMaxPaletteEntries> palette_{};
};
