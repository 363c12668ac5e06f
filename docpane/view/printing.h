// Printing a page, or a bare image.
#pragma once

#include <string_view>

#include "docpane/view/page_renderer.h"

struct TPrintSetup {
    /// Fill the sheet, rather than print at the page's own size.
    bool fit = true;
    /// Across the sheet; only at the page's own size.
    bool centre = false;
    /// In millimetres.
    int32_t marginX = 0, marginY = 0;
    std::string_view caption;
};

/// Prints all of `extent`, in page units. At the page's own size, resolutions that the header lacks are
/// filled in for good. The context keeps its settings.
void PrintPage(HDC printer, TPageContent& page, const RECT& extent, const TPageLook& look,
               const TPrintSetup& setup);

/// A packed image, at the top left of the sheet at the size that the resolution gives it. Bytes that are not
/// a whole image print nothing.
void PrintImage(HDC printer, ByteView packedImage, uint32_t dpi);
