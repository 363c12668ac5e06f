// Drawing the rows of an image wherever they lie: those of the page image, or those of an image that a caller
// lends. Rectangles have inclusive corners, and an empty source rectangle means the whole image.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

/// How far a row of a 1-bit image is drawn: the page image takes the pixels that start before the
/// destination's last column, packed pictures and photos also the one that starts on it.
enum class TMonoReach { BeforeLastColumn, ToLastColumn };

/// Rows of `stride` bytes, the bottom one stored first unless `topDown`.
struct TDibRows {
    const uint8_t* bits;
    int32_t width, height, stride;
    bool topDown;

    /// Row y from the top, which must exist.
    const uint8_t* Row(int32_t y) const { return bits + ptrdiff_t{topDown ? y : height - 1 - y} * stride; }
};

/// The black runs of a 1-bit image are drawn with the context's pen, after whitening `clear` if `whiten` is
/// set; only the rows that fall into `clear`, and that the device shows, are drawn. The black pixels are the
/// clear bits, or the set ones where `setIsBlack`.
void DrawMonoRows(HDC dc, const TDibRows& rows, bool setIsBlack, const RECT& destination, const RECT& source,
                  bool whiten, const RECT& clear, TMonoReach reach);

/// `info` tells GDI the depth and the full palette of the rows. Of a stretch too long for GDI to take whole,
/// only what the device shows is drawn.
void DrawColorRows(HDC dc, const BITMAPINFO& info, const TDibRows& rows, const RECT& destination,
                   const RECT& source);
