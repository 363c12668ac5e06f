// What a kind of block that travels in a transfer record can hold, so that nothing is unpacked past it.
#pragma once

#include <optional>

#include "foundation/byte_reader.h"
#include "foundation/bytes.h"

struct TBlockKind {
    /// The most plain bytes that a block of the kind can have, whatever its counts say.
    uint64_t most;
    /// How many plain bytes at its start tell its length; 0 for a kind whose counts lie further in.
    size_t headSize;
    /// The length of the block with which the bytes begin, as its counts give it; none when they are too few
    /// to tell, or cannot be true.
    std::optional<uint64_t> (*length)(ByteView bytes);
};

/// For a kind that begins with its own u32 length.
inline std::optional<uint64_t> LeadingLength(ByteView bytes) {
    TByteReader in(bytes);
    const auto length = in.Read<uint32_t>();
    if (!in.Ok()) return std::nullopt;
    return length;
}
