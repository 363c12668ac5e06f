// The decoders of the seven methods.
//
// Each runs until the output is complete, and stops short of that when the payload ends early or makes no
// sense, or when the output's stream refuses bytes. None relies on anything in the payload.
#pragma once

#include "compress/coded_block.h"
#include "compress/decode/decoder_input.h"
#include "compress/decode/decoder_output.h"

/// As DecodeBlock, for the coded block at the start of a stream.
TCountedBlock DecodeStream(TCoder_ReadableOnly& stream, uint64_t most) noexcept;

/// As DecodeHead.
Bytes DecodeStreamHead(TCoder_ReadableOnly& stream, size_t count) noexcept;

void unshrink(TDecoderInput& input, TDecoderOutput& output);
/// The factor is 1 to 4.
void unreduce(TDecoderInput& input, TDecoderOutput& output, int factor);
void explode(TDecoderInput& input, TDecoderOutput& output, uint16_t flags);
