#include "compress/decode/decoders.h"

#include <algorithm>

#include "compress/shrink_format.h"
#include "foundation/export_guard.h"

namespace {

/// The longest copy of a reduced payload has 385 bytes and costs 8 bits, that of an imploded one 321 for 17.
constexpr uint64_t kReducedExpansion = 385, kImplodedExpansion = 152;

/// No payload of this size and method gives more. Nothing for an unknown method.
std::optional<uint64_t> MostPlainBytes(const TCodedHeader& header) {
    const uint64_t size = header.payloadSize;
    switch (header.method) {
        case Method::Stored: return size;
        case Method::Shrunk: {
            // Each string is at most one byte longer than the longest before it.
            const uint64_t codes = size * 8 / kFirstCodeWidth;
            return std::min(codes * (codes + 1) / 2, codes * kCodeCount);
        }
        case Method::Reduced1:
        case Method::Reduced2:
        case Method::Reduced3:
        case Method::Reduced4: return size * kReducedExpansion;
        case Method::Imploded: return size * kImplodedExpansion;
    }
    return std::nullopt;
}

/// False for a header that cannot be true, and for one that claims more than the library unpacks.
bool IsPlausible(const TCodedHeader& header, size_t blockLength) {
    const std::optional<uint64_t> most = MostPlainBytes(header);
    return header.payloadSize <= blockLength - sizeof header && most && header.plainSize <= *most &&
           header.plainSize <= std::max(kPlainBytesUpFront, header.payloadSize * kMostExpansion) &&
           header.plainSize <= TCoder_ReadWrite::kMostCapacity;
}

/// The payload's budget is set. False when the header is not plausible.
bool ReadHeader(TDecoderInput& input, const TCoder_ReadableOnly& stream, TCodedHeader& header) {
    if (!input.ReadInputBytes(WritableBytesOf(header)) || !IsPlausible(header, stream.Length())) return false;
    input.SetBudget(header.payloadSize);
    return true;
}

void DecodeByMethod(const TCodedHeader& header, TDecoderInput& input, TDecoderOutput& output) {
    switch (header.method) {
        case Method::Stored:
            while (!output.IsDone()) output.Put(input.TakeByte());
            break;
        case Method::Shrunk: unshrink(input, output); break;
        case Method::Imploded: explode(input, output, header.flags); break;
        default: unreduce(input, output, static_cast<int>(header.method) - 1);
    }
    output.FlushOutput();
}

}  // namespace

TCountedBlock DecodeStream(TCoder_ReadableOnly& stream, uint64_t most) noexcept {
    TDecoderInput input(stream);
    TCodedHeader header;
    if (!ReadHeader(input, stream, header) || header.plainSize > most) return {};

    TCountedBlock block;
    Guarded([&] {
        // A header may claim more than its payload gives: past the first bytes, memory is taken as they come.
        const size_t first = std::min<size_t>(header.plainSize, kPlainBytesUpFront);
        TCoder_ReadWrite plain(first, TCoder_ReadWrite::Growable, header.plainSize);
        if (!plain.Open()) return;
        TDecoderOutput output(plain, header.plainSize);
        DecodeByMethod(header, input, output);
        if (plain.Length() == header.plainSize && !input.Exhausted() && output.Crc() == header.crc)
            block = plain.Detach();
    });
    return block;
}

Bytes DecodeStreamHead(TCoder_ReadableOnly& stream, size_t count) noexcept {
    TDecoderInput input(stream);
    TCodedHeader header;
    if (!ReadHeader(input, stream, header)) return {};

    Bytes head;
    Guarded([&] {
        const auto size = static_cast<uint32_t>(std::min<size_t>(header.plainSize, count));
        TCoder_ReadWrite plain(size, TCoder_ReadWrite::Fixed);
        if (!plain.Open()) return;
        TDecoderOutput output(plain, size);
        DecodeByMethod(header, input, output);
        const TCountedBlock bytes = plain.Detach();
        head.assign(bytes.Span().begin(), bytes.Span().end());
    });
    return head;
}
