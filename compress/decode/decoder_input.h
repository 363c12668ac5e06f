// TDecoderInput: the bytes and bits of a coded block. Bits leave each byte from its low end.
#pragma once

#include "compress/streams.h"

class TDecoderInput {
public:
    explicit TDecoderInput(TCoder_ReadableOnly& stream) : stream_(stream) {}

    /// For the header: these bytes do not count against the budget. False when the stream has too few.
    [[nodiscard]] bool ReadInputBytes(ByteSpan destination);

    /// The payload ends after so many bytes, whatever follows it in the stream.
    void SetBudget(uint32_t bytes) { budget_ = bytes; }

    /// The next bits, at most 16, without taking them. Zeros stand in for those behind the payload.
    uint32_t Peek(int count) {
        if (held_ < count) FillBitBuffer();
        return bits_ & ((1u << count) - 1);
    }

    /// Takes bits that were peeked at.
    void Drop(int count) {
        bits_ >>= count;
        held_ -= count;
    }

    uint32_t Take(int count) {
        const uint32_t value = Peek(count);
        Drop(count);
        return value;
    }

    uint8_t TakeByte() { return static_cast<uint8_t>(Take(8)); }

    /// Whether more bits were taken than the payload has.
    bool Exhausted() const { return held_ < 0; }

private:
    bool HasByte();
    std::optional<uint8_t> ReadInputByte();
    void FillBitBuffer();

    TCoder_ReadableOnly& stream_;
    uint8_t buffer_[512];
    size_t filled_ = 0, next_ = 0;
    uint32_t budget_ = 0;
    uint32_t bits_ = 0;
    int held_ = 0;
};
