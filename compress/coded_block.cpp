/*
 * Puts the compressor and the decoders behind calls that throw nothing and report failure as an
 * empty or short result.
 */
#include "compress/coded_block.h"

#include "compress/decode/decoders.h"
#include "compress/encode/compress_block.h"
#include "foundation/export_guard.h"

TCountedBlock CodeBlock(ByteView plain) noexcept {
    TCountedBlock coded;
    if (plain.empty()) return coded;
    Guarded([&] {
        TCoder_ReadableOnly input(plain);
        TCoder_ReadWrite output(plain.size() + kCodingMargin, TCoder_ReadWrite::Fixed);
        // The result is handed over only after the coder has succeeded, so a failure at any step
        // leaves the block empty.
        if (output.Open() && CompressBlock(input, output) == CoderError::None) coded = output.Detach();
    });
    return coded;
}

TCountedBlock DecodeBlock(ByteView coded, uint64_t most) noexcept {
    TCoder_ReadableOnly input(coded);
    return DecodeStream(input, most);
}

Bytes DecodeHead(ByteView coded, size_t count) noexcept {
    TCoder_ReadableOnly input(coded);
    return DecodeStreamHead(input, count);
}
