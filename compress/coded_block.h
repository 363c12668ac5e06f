// The coded block: a 16-byte header and a payload in one of the early ZIP methods. This is all that the rest
// of the library needs of the compressor.
#pragma once

#include "foundation/counted_memory.h"

/// Numbered as in the ZIP format. The reduce methods are only read.
enum class Method : uint16_t { Stored, Shrunk, Reduced1, Reduced2, Reduced3, Reduced4, Imploded };

struct TCodedHeader {
    uint32_t payloadSize = 0;
    uint32_t plainSize = 0;
    /// The CRC-32 of the plain bytes.
    uint32_t crc = 0;
    Method method = Method::Stored;
    /// The implode coder's, whichever method won; see implode_format.h.
    uint16_t flags = 0;
};
static_assert(sizeof(TCodedHeader) == 16);

/// The smallest coded block that the methods give; none for no bytes and when memory runs out.
TCountedBlock CodeBlock(ByteView plain) noexcept;

/// The first 16 MB of a block's plain bytes are taken up front, and held to no multiple of its payload.
constexpr uint64_t kPlainBytesUpFront = 16 << 20;

/// Past them, a block unpacks to at most so many plain bytes for each byte of its payload. The library's
/// coder reaches 142 at best, on short periods, and 128 on zeros, and no imploded payload gives more than
/// 152; only a shrunk or reduced one can claim more, and the coder shrinks no input past 512 bytes.
constexpr uint64_t kMostExpansion = 256;

/// The plain bytes of the coded block with which `coded` begins. None when the block is damaged in any way,
/// and when memory runs out, which the user is told once. None, with no memory taken and no box, when it
/// declares more than `most` plain bytes, the most that the caller's kind of block can hold, or more than
/// kMostExpansion times its payload past kPlainBytesUpFront. Past those first bytes, memory is taken as the
/// payload gives bytes, the block doubling as it fills, so a block that declares more than it gives costs
/// the last two blocks of that doubling at once: 100 MB given by a block that declares 110 MB take 174 MB,
/// blocks of 64 and 110 MB, of which the process touches 126 MB.
TCountedBlock DecodeBlock(ByteView coded, uint64_t most) noexcept;

/// The first `count` plain bytes of a coded block, or all when it has fewer; fewer still, or none, when it is
/// damaged, for its check covers the whole. For a kind of block that tells its length at its start.
Bytes DecodeHead(ByteView coded, size_t count) noexcept;
