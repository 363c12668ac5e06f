// Reads any bytes as the script of a page, so that a few changed bytes give another plausible page, or a
// monstrous one. Changed pixels alone would seldom lead past the layout analysis.
//
// A script is a TPageSetup and strokes. A stroke is a TStroke and `length` bytes of text or pixels.
#pragma once

#include "imaging/image/rk_dib.h"
#include "tests/fuzz/fuzz_target.h"

#pragma pack(push, 1)
struct TPageSetup {
    /// The height is cut to what keeps the area moderate, so a page can be wider or higher than 16 bits.
    uint32_t width, height;
    /// For whoever recognises the page.
    uint8_t xStep, yStep, pieceThreshold, straighten;
};
#pragma pack(pop)

struct TScriptedPage {
    TPageSetup setup;
    TRKDib image;
};

TScriptedPage PaintScript(ByteView script);

TSeeds SampleScripts();
