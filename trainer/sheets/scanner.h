// What printing, copying and scanning do to clean glyphs.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/counted_memory.h"
#include "trainer/random.h"

/// Ink from 0 to 1, row by row from the top.
struct TGreyImage {
    int32_t width = 0, height = 0;
    std::vector<float> ink;

    float* Row(int32_t y) { return ink.data() + static_cast<size_t>(y) * width; }
};

struct TWear {
    /// The standard deviation of the optics' blur, in pixels.
    double blur = 0;
    /// That of the noise, in ink; and whether it is as coarse as paper or as fine as a sensor's.
    double noise = 0;
    bool coarseNoise = false;
    /// More ink than this is black: a low one fattens and joins letters, a high one breaks their hairlines.
    double threshold = 0.5;
    /// Specks of dirt per million pixels.
    double dirt = 0;
};

/// A packed 1-bit image of the page.
TCountedBlock Scan(TGreyImage page, const TWear& wear, TRandom& random);
