// Walkers: they visit an image row by row from the top, and each row from left to right.
#pragma once

#include "imaging/image/bmp_handle.h"

class TAbsDibAnalizator : public TBMPHandle {
public:
    using TBMPHandle::TBMPHandle;
    virtual ~TAbsDibAnalizator() = default;

protected:
    /// False keeps the walk from running.
    virtual bool Start() { return HasImage(); }
    virtual void Finish() {}
    virtual void ScanRange() {}
    /// `bits` is the first stored row, which is the bottom one.
    virtual void Scan(const uint8_t* /*bits*/, int32_t /*lastByte*/, int32_t /*lastRow*/) {}
};

/// Reports the pixels of a 1-, 4- or 8-bit image whose colour is not the white of the background.
class DIBAnalizator : public TAbsDibAnalizator {
public:
    using TAbsDibAnalizator::TAbsDibAnalizator;

    /// Start, Scan and Finish; nothing without an image.
    void Run();

protected:
    void Scan(const uint8_t* bits, int32_t lastByte, int32_t lastRow) override;

    virtual void Pixel(int32_t x, int32_t y) = 0;
    virtual void ScanByte1(int32_t byteIndex, int32_t y, uint8_t byte);
    virtual void ScanByte4(int32_t byteIndex, int32_t y, uint8_t byte);
    virtual void ScanByte8(int32_t byteIndex, int32_t y, uint8_t byte);

private:
    void ReportPixels(int32_t byteIndex, int32_t y, uint8_t byte, int32_t bits);
};
