// TBitWriter: packs bits into bytes, each from its low end, for both coders.
#pragma once

#include "compress/streams.h"

class TBitWriter {
public:
    explicit TBitWriter(TCoder_ReadWrite& stream) : stream_(stream) {}

    /// At most 16 bits; the value has no others.
    void SendBits(uint32_t value, int count) {
        bits_ |= value << held_;
        held_ += count;
        if (held_ < 16) return;
        MoveByte();
        MoveByte();
        if (filled_ == sizeof buffer_) Drain();
    }

    /// Fills the last byte up with zeros. False when the stream has not taken all that was sent.
    [[nodiscard]] bool FlushBits() {
        while (held_ > 0) MoveByte();
        held_ = 0;
        Drain();
        return ok_;
    }

private:
    void MoveByte() {
        buffer_[filled_++] = static_cast<uint8_t>(bits_);
        bits_ >>= 8;
        held_ -= 8;
    }

    void Drain() {
        ok_ = ok_ && stream_.WriteAll({buffer_, filled_});
        filled_ = 0;
    }

    TCoder_ReadWrite& stream_;
    uint32_t bits_ = 0;
    int held_ = 0;
    uint8_t buffer_[512];
    size_t filled_ = 0;
    bool ok_ = true;
};
