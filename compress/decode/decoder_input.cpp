/*
 * Reads the stream through a small buffer and moves payload bytes from it into the bit buffer.
 */
#include "compress/decode/decoder_input.h"

namespace {

/// With more than this, the bit buffer has no room for another byte.
constexpr int kMostBitsBeforeByte = 24;

}  // namespace

inline bool TDecoderInput::HasByte() {
    if (next_ < filled_) return true;
    next_ = 0;
    filled_ = stream_.Read(buffer_);
    return filled_ > 0;
}

bool TDecoderInput::ReadInputBytes(ByteSpan destination) {
    for (uint8_t& byte : destination) {
        if (!HasByte()) return false;
        byte = buffer_[next_++];
    }
    return true;
}

inline std::optional<uint8_t> TDecoderInput::ReadInputByte() {
    // The budget is tested first, so the payload's end causes no further read.
    if (budget_ == 0 || !HasByte()) return std::nullopt;
    --budget_;
    return buffer_[next_++];
}

void TDecoderInput::FillBitBuffer() {
    while (held_ <= kMostBitsBeforeByte) {
        const std::optional<uint8_t> byte = ReadInputByte();
        if (!byte) return;
        // Earlier bytes lie lower: 0x34 and then 0x12 make 0x1234.
        bits_ |= uint32_t{*byte} << held_;
        held_ += 8;
    }
}
