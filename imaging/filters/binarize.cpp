/*
 * Reduces a palette image to 1 bit by deciding black or white for each palette index, not for each
 * pixel. WhiteIndexes turns the histogram into a lookup table, and BinarizePalette then unpacks
 * each row to indexes and packs the answers eight to a byte. The result grows in an image of its
 * own and replaces the destination last, so the source stays readable even when both are the same
 * object.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "imaging/filters/bilevel_filters.h"
#include "imaging/image/bit_row.h"

namespace {

template <class Value>
using TPerIndex = std::array<Value, kMaxPaletteEntries>;

/// An index is the paper when it has more than one pixel in so many.
constexpr int64_t kPaperShare = 5;

/// The palette index of every pixel of a row, one to a byte.
void UnpackRow(const TRKDib& image, int32_t y, ByteSpan indexes) {
    const uint8_t* row = image.RowPtr(y);
    const int32_t bits = image.BitCount(), width = image.Width();
    if (bits == 8) return MemCopy(indexes.data(), row, width);
    for (int32_t x = 0; x < width; ++x) indexes[x] = IndexInRow(row, x, bits);
}

TPerIndex<int64_t> Histogram(const TRKDib& image) {
    // Most pixels are paper. Several tallies keep each count from waiting for the one before it.
    std::array<TPerIndex<int64_t>, 4> tallies{};
    Bytes indexes(image.Width());
    for (int32_t y = 0; y < image.Height(); ++y) {
        UnpackRow(image, y, indexes);
        for (size_t x = 0; x < indexes.size(); ++x) ++tallies[x % tallies.size()][indexes[x]];
    }
    TPerIndex<int64_t> counts{};
    for (const auto& tally : tallies) std::ranges::transform(counts, tally, counts.begin(), std::plus<>());
    return counts;
}

TPerIndex<bool> WhiteIndexes(const TRKDib& image) {
    const TPerIndex<int64_t> counts = Histogram(image);
    const uint32_t colors = image.ColorCount();
    const auto best = std::max_element(counts.begin(), counts.begin() + colors);
    TPerIndex<bool> white{};
    // The share must be exceeded: of 1000 by 1000 pixels, 200,000 are not enough and 200,001 are.
    // The products are taken in 64 bits so that large images do not overflow.
    if (*best * kPaperShare > int64_t{image.Width()} * image.Height()) {
        white[best - counts.begin()] = true;
    } else {
        // With 16 colours, indexes 8 to 15 become white, and so do those beyond the palette.
        std::fill(white.begin() + colors / 2, white.end(), true);
    }
    return white;
}

}  // namespace

void BinarizePalette(TRKDib& destination, const TRKDib& source) {
    TRKDib result;
    if (result.CreateWhite(source.Width(), source.Height())) {
        const TPerIndex<bool> white = WhiteIndexes(source);
        const int32_t rowBytes = (source.Width() + 7) / 8;
        Bytes indexes(8 * rowBytes);
        for (int32_t y = 0; y < source.Height(); ++y) {
            UnpackRow(source, y, indexes);
            uint8_t* row = result.RowPtr(y);
            for (int32_t i = 0; i < rowBytes; ++i) {
                unsigned byte = 0;
                // The leftmost pixel is shifted furthest and ends in the top bit, as bit_row.h
                // expects.
                for (int32_t bit = 0; bit < 8; ++bit) byte = byte * 2 + white[indexes[8 * i + bit]];
                row[i] = static_cast<uint8_t>(byte);
            }
        }
        // At width 10 the second byte also packs six entries past the last pixel; this overwrites
        // their bits.
        result.WhitenPadding();
    }
    destination = std::move(result);
}
