// Preparing a page for recognition: reducing it to 1 bit, and thickening thin or broken strokes.
#pragma once

#include "imaging/image/rk_dib.h"

/// The destination, which may be the source itself, becomes a 1-bit image. An index that covers more than a
/// fifth of the source is the paper and all else is black; failing that, the upper half of the palette is
/// white. It is empty when the source is, or when memory runs out.
void BinarizePalette(TRKDib& destination, const TRKDib& source);

/// Blackens in the destination every pixel that has more than `threshold` black pixels around it in the 1-bit
/// source: in a window 3 wide and 3 or 5 high, whose centre counts twice. The destination is another image;
/// one of another size is first replaced by a white one. The source's padding is whitened. The columns are
/// taken in whole bytes, and with `startFlag` as if the image were one pixel narrower.
void ThickenMono(TRKDib& source, int32_t threshold, bool fiveRows, bool startFlag, TRKDib& destination);
