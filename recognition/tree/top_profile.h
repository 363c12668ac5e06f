// A probe: a straight run of pixels, and what is expected along it.
#pragma once

#include "recognition/nets/glyph_frame.h"

#pragma pack(push, 1)
/// The record of ".t05".
struct TTopProfile {
    /// Both ends belong to it, and it may run either way.
    TFrameSegment segment;
    /// 1 when the pixel at `from` is ink.
    int16_t firstValue;
    /// How often ink and paper alternate.
    int16_t transitions;
};
#pragma pack(pop)
static_assert(sizeof(TTopProfile) == 12);
