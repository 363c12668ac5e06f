// The two wrappings in which the blocks of a page travel. Each is a 9-byte prefix {u32 total length, u32
// magic, u8 0} and a body: a coded block in a packed block, a TIFF file in a TIFF block.
#pragma once

#include <optional>

#include "docpane/storage/block_kind.h"
#include "imaging/image/rk_dib.h"

/// The packed block of these bytes, or a raw copy when they cannot be coded. None for no bytes and when
/// memory runs out.
TCountedBlock PackBlock(ByteView plain);

bool IsPackedBlock(ByteView block);

/// A block as it came, or the plain bytes of a packed one, in the one block into which they were decoded.
class TUnpackedBlock {
public:
    explicit TUnpackedBlock(ByteView raw) : bytes_(raw) {}
    explicit TUnpackedBlock(TCountedBlock plain) : plain_(std::move(plain)), bytes_(plain_.Span()) {}

    ByteView View() const { return bytes_; }
    /// The decoded block of a packed one, for a taker that keeps it; none for a raw block.
    TCountedBlock TakePlain() { return std::move(plain_); }

private:
    TCountedBlock plain_;
    ByteView bytes_;
};

/// The plain bytes of a block that may be packed; any other block is raw, and is seen as it is. Nothing for a
/// packed block that is damaged, whose plain size is not the length that its counts give, or that is longer
/// than its kind can hold, and nothing when memory runs out. Past its kind's bound, no memory is taken.
std::optional<TUnpackedBlock> UnpackBlock(ByteView block, const TBlockKind& kind);

/// None unless the image is 1 bit deep.
TCountedBlock MakeTiffBlock(const TRKDib& image);

bool IsTiffBlock(ByteView block);

/// No image for a damaged block.
TRKDib ReadTiffBlock(ByteView block);
