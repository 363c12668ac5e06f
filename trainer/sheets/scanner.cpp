/*
 * Wears a clean page and reduces it to black and white. Scan adds the dirt before the blur, so
 * that specks soften as letters do, and adds the noise only while comparing with the threshold.
 * The page comes in by value and is altered in place; all chance comes from the caller's
 * generator.
 */
#include "trainer/sheets/scanner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "imaging/image/bit_row.h"
#include "imaging/image/packed_dib.h"

namespace {

/// Taps of a three-point blur, repeated, come close to a Gaussian and need no exponential function, whose
/// last bit differs between C libraries.
void Blur(TGreyImage& image, double deviation) {
    const double variance = deviation * deviation;
    // A pass with side weights s adds a variance of 2s. Rounding the passes up keeps s at 1/4 or
    // less: a deviation of 1 takes two passes at 1/4, and 0.6 takes one at 0.18. A deviation of
    // zero takes none and leaves the image alone.
    const auto passes = static_cast<int32_t>(std::ceil(variance / 0.5));
    std::vector<float> other(image.ink.size());
    for (int32_t pass = 0; pass < passes; ++pass) {
        const auto side = static_cast<float>(variance / passes / 2), middle = 1 - 2 * side;
        for (const size_t step : {size_t{1}, static_cast<size_t>(image.width)}) {
            const float* from = image.ink.data();
            float* to = other.data();
            for (size_t i = step, end = other.size() - step; i < end; ++i) {
                to[i] = middle * from[i] + side * (from[i - step] + from[i + step]);
            }
            image.ink.swap(other);
        }
    }
}

void AddDirt(TGreyImage& page, double perMillion, TRandom& random) {
    constexpr int32_t kLargest = 4;
    for (auto specks = static_cast<int32_t>(perMillion * page.ink.size() / 1e6); specks > 0; --specks) {
        // Keeps a speck of the largest size on the page, which must be more than 4 pixels each
        // way.
        const int32_t left = random.Below(page.width - kLargest), top = random.Below(page.height - kLargest);
        const int32_t width = 1 + random.Below(kLargest), height = 1 + random.Below(kLargest);
        for (int32_t y = top; y < top + height; ++y) std::fill_n(page.Row(y) + left, width, 1.0f);
    }
}

/// Nearly normal noise with a standard deviation of 1.
TGreyImage Noise(int32_t width, int32_t height, bool coarse, TRandom& random) {
    TGreyImage noise{width, height, std::vector<float>(static_cast<size_t>(width) * height)};
    // The sum of four bytes has this mean and deviation; a blur of variance 1/2 leaves 3/8 of a deviation.
    constexpr float kMean = 510, kDeviation = 147.8f;
    const float scale = (coarse ? 8.0f / 3 : 1.0f) / kDeviation;
    for (float& value : noise.ink) {
        const uint64_t bits = random.Bits();
        value = ((bits & 255) + (bits >> 8 & 255) + (bits >> 16 & 255) + (bits >> 24 & 255) - kMean) * scale;
    }
    // 0.707 squared is just under 1/2, so there is one pass, with weights near 1/4, 1/2 and 1/4.
    // Their squares add up to 3/8, the share of the variance left by each direction, and so of the
    // deviation left by both.
    if (coarse) Blur(noise, 0.707);
    return noise;
}

}  // namespace

TCountedBlock Scan(TGreyImage page, const TWear& wear, TRandom& random) {
    AddDirt(page, wear.dirt, random);
    Blur(page, wear.blur);

    // One strip of noise serves the whole page, shifted at every repeat.
    constexpr int32_t kStripRows = 61, kStripSlack = 128;
    TGreyImage noise = Noise(page.width + kStripSlack, kStripRows, wear.coarseNoise, random);

    TCountedBlock block(PackedDibSize(0, 0, page.width - 1, page.height - 1, 1));
    const BITMAPINFOHEADER header = {kDibHeaderSize, page.width, page.height, 1, 1, BI_RGB, 0, 0, 0, 0, 0};
    const RGBQUAD palette[] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    uint8_t* const start = block.Span().data();
    MemCopy(start, &header, sizeof header);
    MemCopy(start + sizeof header, palette, sizeof palette);
    const ByteSpan bits = block.Span().subspan(sizeof header + sizeof palette);
    std::ranges::fill(bits, kWhiteByte);

    const auto amount = static_cast<float>(wear.noise), threshold = static_cast<float>(wear.threshold);
    int32_t shift = 0;
    for (int32_t y = 0; y < page.height; ++y) {
        // A shift of at most 127 stays within the strip's 128 spare columns.
        if (y % kStripRows == 0) shift = random.Below(kStripSlack);
        const float* ink = page.Row(y);
        const float* grain = noise.Row(y % kStripRows) + shift;
        // A positive height in the header means that the bottom row is stored first.
        uint8_t* row = bits.data() + static_cast<size_t>(page.height - 1 - y) * RowBytes(page.width, 1);
        for (int32_t x = 0; x < page.width; ++x) {
            // Bits start as 1, white in the palette, and are cleared for ink: 0.45 with noise of
            // 0.05 and a grain of 1.5 makes 0.525, black at a threshold of 0.5.
            if (ink[x] + amount * grain[x] > threshold) row[x / 8] &= ~PixelMask(x);
        }
    }
    return block;
}
