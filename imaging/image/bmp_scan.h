// Reading and writing the pixels of a 1-bit image, whatever its palette says: a clear bit is black.
// No coordinate is an error: outside the image reads see white and writes are dropped. Rectangles have
// inclusive corners.
#pragma once

#include "imaging/image/bit_row.h"
#include "imaging/image/bmp_handle.h"

class TBMPScanDriver : public TBMPHandle {
public:
    using TBMPHandle::TBMPHandle;

    uint8_t ByteAt(int32_t x, int32_t y) const {
        const uint8_t* byte = FindByte(x, y);
        return byte ? *byte : kWhiteByte;
    }

    /// The padding of a row reads as it is stored.
    bool IsBlack(int32_t x, int32_t y) const { return (ByteAt(x, y) & PixelMask(x)) == 0; }

    uint32_t CountBlackPixels(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    /// With the columns widened to whole bytes, so the padding in a row's last byte counts too.
    uint32_t CountBlack(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
};

class TBMPScanWriter : public TBMPHandle {
public:
    using TBMPHandle::TBMPHandle;

    /// Null outside the padded rows.
    uint8_t* BytePtr(int32_t x, int32_t y) const { return FindByte(x, y); }

    void SetBlack(int32_t x, int32_t y) {
        if (uint8_t* byte = BytePtr(x, y)) *byte &= ~PixelMask(x);
    }

    void SetWhite(int32_t x, int32_t y) {
        if (uint8_t* byte = BytePtr(x, y)) *byte |= PixelMask(x);
    }

    void EraseRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
};
