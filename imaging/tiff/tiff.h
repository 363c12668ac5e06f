// Bilevel TIFF files, held in memory. Each result is a new block whose Size() is its length; it is empty on
// failure. The bytes handed in are only read.
#pragma once

#include "foundation/counted_memory.h"

/// A CCITT Group 4 file of a packed image. It fails for anything but a whole 1-bit image.
TCountedBlock DibToTiff(ByteView packedImage);

/// The packed 1-bit image of a file's first picture, ready for TRKDib::AttachBlock. It fails unless the
/// picture has one 1-bit sample a pixel and all its rows can be decoded. A set bit in the file is black,
/// whatever its photometric tag says.
TCountedBlock TiffToDib(ByteView tiff);
