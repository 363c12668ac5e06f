// TDecoderOutput: the window through which decoded bytes leave. It is also the dictionary, and starts as
// zeros.
#pragma once

#include <algorithm>

#include "compress/crc32.h"
#include "compress/streams.h"

class TDecoderOutput {
public:
    /// Of the bytes decoded, the first `plainSize` go to the stream.
    TDecoderOutput(TCoder_ReadWrite& stream, uint32_t plainSize) : stream_(stream), plainSize_(plainSize) {}

    /// Once all the plain bytes are out, or the stream has refused some, no more are wanted.
    bool IsDone() const { return refused_ || flushed_ + fill_ >= plainSize_; }

    void Put(uint8_t byte) {
        window_[fill_++] = byte;
        if (fill_ == kWindowSize) FlushOutput();
    }

    /// Repeats bytes from up to 8 KB back. A copy that reaches its own output repeats that in turn.
    void Copy(uint32_t distance, uint32_t length) {
        if (distance <= fill_ && fill_ + length < kWindowSize) {
            uint8_t* to = window_ + fill_;
            fill_ += length;
            for (const uint8_t* from = to - distance; length > 0; --length) *to++ = *from++;
        } else {
            for (; length > 0; --length) Put(window_[(fill_ - distance) % kWindowSize]);
        }
    }

    void FlushOutput() {
        const uint32_t room = plainSize_ - std::min(flushed_, plainSize_);
        const uint32_t offered = std::min(fill_, room);
        const size_t taken = stream_.Write({window_, offered});
        refused_ = refused_ || taken < offered;
        crc_.UpdateCrc32({window_, taken});
        flushed_ += fill_;
        fill_ = 0;
    }

    /// Of the bytes that the stream took.
    uint32_t Crc() const { return crc_.Value(); }

private:
    static constexpr uint32_t kWindowSize = 8192;

    TCoder_ReadWrite& stream_;
    uint32_t plainSize_;
    uint32_t flushed_ = 0;
    uint32_t fill_ = 0;
    bool refused_ = false;
    TCrc32 crc_;
    uint8_t window_[kWindowSize] = {};
};
