// Images of random pixels, on which word-wide code is compared with its pixel-by-pixel meaning.
#pragma once

#include <random>

#include "imaging/image/rk_dib.h"

/// The padding of the rows is random too.
inline TRKDib NoisePage(int width, int height, int bits = 1) {
    TRKDib page;
    page.Create(width, height, bits);
    std::minstd_rand random(width * 1000 + height);
    for (int i = 0; i < page.Stride() * height; ++i) page.Bits()[i] = static_cast<uint8_t>(random() >> 8);
    return page;
}

inline Bytes BytesOfPage(const TRKDib& page) {
    return {page.Packed().begin(), page.Packed().end()};
}
