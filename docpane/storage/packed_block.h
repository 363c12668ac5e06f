// The two wrappings in which the blocks of a page travel. Each is a 9-byte prefix {u32 total length, u32
// magic, u8 0} and a body: a coded block in a packed block, a TIFF file in a TIFF block.
#pragma once

#include <optional>

#include "imaging/image/rk_dib.h"

/// The packed block of these bytes, or a raw copy when they cannot be coded. None for no bytes and when
/// memory runs out.
TCountedBlock PackBlock(ByteView plain);

bool IsPackedBlock(ByteView block);

/// The plain bytes of a block that may be packed; any other block is raw, and is returned as it is. Nothing
/// for a packed block that is damaged, and when memory runs out.
std::optional<Bytes> UnpackBlock(ByteView block);

/// None unless the image is 1 bit deep.
TCountedBlock MakeTiffBlock(const TRKDib& image);

bool IsTiffBlock(ByteView block);

/// No image for a damaged block.
TRKDib ReadTiffBlock(ByteView block);
