// TRKDib: cutting and turning.
#include <algorithm>
#include <functional>

#include "imaging/image/bit_row.h"
#include "imaging/image/rk_dib.h"

namespace {

/// White pixels that CutEmptyBorders leaves to the right of the content and below it.
constexpr int32_t kKeptMargin = 5;

/// Copies `count` bytes that begin `firstBit` bits into a row, of which `available` bytes may be read.
void CopyShifted(uint8_t* to, int32_t count, const uint8_t* row, int32_t available, int32_t firstBit) {
    const int32_t first = firstBit / 8, shift = firstBit % 8;
    for (int32_t i = 0; i < count; ++i) {
        // The last byte of a row has no successor to read, so zeros are shifted in. The caller
        // must see to it that row[first + i] itself lies within the row.
        const uint8_t following = first + i + 1 < available ? row[first + i + 1] : 0;
        // From bit 10 on, `first` is 1 and `shift` is 2: the lower six bits of byte 1 are joined
        // by the upper two of byte 2. At a shift of 0 the second part is moved out entirely, which
        // leaves a plain copy.
        to[i] = static_cast<uint8_t>(row[first + i] << shift | following >> (8 - shift));
    }
}

/// Mirrors 8 by 8 pixels in their diagonal. The top row is the most significant byte.
uint64_t Transpose(uint64_t tile) {
    const auto swapBits = [&tile](int distance, uint64_t mask) {
        // Marks the pairs of bits `distance` apart that differ; flipping both bits of such a pair
        // exchanges them.
        const uint64_t differing = (tile ^ tile >> distance) & mask;
        tile ^= differing ^ differing << distance;
    };
    // The three steps exchange single pixels within 2 by 2 blocks, then 2 by 2 blocks within 4 by
    // 4, then the 4 by 4 quarters. Column 1 of the top row is bit 62 and its mirror image is bit
    // 55, hence the distance of 7.
    swapBits(7, 0x00AA00AA00AA00AA);
    swapBits(14, 0x0000CCCC0000CCCC);
    swapBits(28, 0x00000000F0F0F0F0);
    return tile;
}

/// One row in which a pixel is black if it is in any of the rows from `first` up to `end`.
Bytes OverlayRows(const TRKDib& image, int32_t first, int32_t end) {
    // An empty range of rows leaves this white row as it is, and so yields no black runs.
    Bytes overlay(image.Stride(), kWhiteByte);
    for (int32_t y = first; y < end; ++y) {
        std::transform(overlay.begin(), overlay.end(), image.RowPtr(y), overlay.begin(), std::bit_and<>());
    }
    return overlay;
}

/// Where the middle of a pixel falls when a side is reduced; on a boundary, the earlier place.
int32_t ReducedPlace(int32_t place, int32_t side, int32_t reducedSide) {
    // The middle is (place + 1/2) * reducedSide / side, doubled to stay in whole numbers; the 1
    // taken off moves an exact boundary to the earlier place. From 3 to 2, places 0, 1 and 2 give
    // 1/6, 5/6 and 9/6, so 0, 0 and 1.
    return static_cast<int32_t>(((2 * int64_t{place} + 1) * reducedSide - 1) / (2 * side));
}

}  // namespace

bool TRKDib::CropFrom(const TRKDib& source, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, source.Width() - 1);
    y2 = std::min(y2, source.Height() - 1);
    // Built apart, because `source` may be this image and must stay whole until its pixels are
    // copied.
    TRKDib part;
    if (x1 <= x2 && y1 <= y2 && part.Create(x2 - x1 + 1, y2 - y1 + 1, source.BitCount())) {
        if (source.IsMono()) {
            part.CopyMonoRect(source, x1, y1);
        } else {
            part.CopyRect(source, x1, y1);
        }
    }
    *this = std::move(part);
    return !IsEmpty();
}

void TRKDib::CopyMonoRect(const TRKDib& source, int32_t x1, int32_t y1) {
    std::memset(Bits(), kWhiteByte, Rows().size());
    CopyPixels(source, x1, y1);
    // This has to follow CopyPixels, whose last byte may bring along source pixels from beyond the
    // right edge of the part. The bytes after that one are still white from the fill.
    WhitenPadding();
}

void TRKDib::CopyRect(const TRKDib& source, int32_t x1, int32_t y1) {
    std::ranges::copy(source.Palette(), Palette().begin());
    InfoHeader()->biClrImportant = source.InfoHeader()->biClrImportant;
    // The count still covers every index, since the part has no pixel that the source lacks.
    colorCount_ = source.colorCount_;
    CopyPixels(source, x1, y1);
}

void TRKDib::CopyPixels(const TRKDib& source, int32_t x1, int32_t y1) {
    // The bytes that hold pixels, without the rest of the stride: 5 pixels of 4 bits need 3.
    const int32_t count = (Width() * BitCount() + 7) / 8;
    for (int32_t y = 0; y < Height(); ++y) {
        CopyShifted(RowPtr(y), count, source.RowPtr(y1 + y), source.Stride(), x1 * BitCount());
    }
}

void TRKDib::Trim(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (!IsMono() || (left == 0 && top == 0 && right == 0 && bottom == 0)) return;
    TRKDib part;
    // A refused crop leaves `part` empty and this image untouched.
    if (!part.CropFrom(*this, left, top, Width() - 1 - right, Height() - 1 - bottom)) return;
    part.InfoHeader()->biXPelsPerMeter = InfoHeader()->biXPelsPerMeter;
    part.InfoHeader()->biYPelsPerMeter = InfoHeader()->biYPelsPerMeter;
    *this = std::move(part);
}

void TRKDib::CutEmptyBorders() {
    if (!IsMono()) return;
    const int32_t width = Width(), height = Height();
    int32_t left = -1, right = -1;
    ForEachBlackRun(OverlayRows(*this, 0, height).data(), 0, width - 1, [&](int32_t first, int32_t last) {
        // The left edge goes down to a byte boundary, from column 21 to 16, so the crop copies
        // whole bytes without a shift. Taking the first run for the leftmost relies on the runs
        // coming from left to right.
        if (left < 0) left = first / 8 * 8;
        right = last;
    });
    // Leaving here when there is no black also guarantees that both searches below end at a row
    // with content.
    if (left < 0) return;

    const auto isBlank = [&](int32_t y) { return CountBlackInRow(RowPtr(y), 0, width - 1) == 0; };
    int32_t top = 0, bottom = height - 1;
    while (isBlank(top)) ++top;
    while (isBlank(bottom)) --bottom;

    // The margin is added only where it fits: at a width of 100, a last black column of 94 moves
    // to 99, while 95 stays.
    if (right < width - kKeptMargin) right += kKeptMargin;
    if (bottom < height - kKeptMargin) bottom += kKeptMargin;
    Trim(left, top, width - right - 1, height - bottom - 1);
}

void TRKDib::Rotate90(TRKDib& destination) const {
    if (!IsMono()) return;
    const int32_t width = Width(), height = Height();
    TRKDib turned;
    // The sides change places, and with them the two resolutions. If the new image cannot be made,
    // the destination ends up empty.
    if (turned.CreateWhite(height, width)) {
        turned.InfoHeader()->biXPelsPerMeter = InfoHeader()->biYPelsPerMeter;
        turned.InfoHeader()->biYPelsPerMeter = InfoHeader()->biXPelsPerMeter;
        for (int32_t y = 0; y < height; y += 8) {
            for (int32_t x = 0; x < width; x += 8) TurnTile(x, y, turned);
        }
    }
    destination = std::move(turned);
}

void TRKDib::TurnTile(int32_t x, int32_t y, TRKDib& turned) const {
    uint64_t tile = 0;
    // Gathers eight rows of one byte each, the top row highest. Rows below the image count as
    // white, so that they become white padding in the turned rows.
    for (int32_t i = 0; i < 8; ++i) tile = tile << 8 | (y + i < Height() ? RowPtr(y + i)[x / 8] : kWhiteByte);
    // The turned image starts out white, so a tile without black needs no writing.
    if (~tile == 0) return;
    tile = Transpose(tile);
    // After the transposition, row i of the tile is source column x + i. Stopping at Width() drops
    // the source's padding.
    for (int32_t i = 0; i < 8 && x + i < Width(); ++i) {
        // The rightmost column becomes the top row: at a width of 16, column 15 has x = 8 and i =
        // 7 and goes to row 0.
        turned.RowPtr(Width() - 1 - x - i)[y / 8] = static_cast<uint8_t>(tile >> (56 - 8 * i));
    }
}

void TRKDib::ReduceMono(int32_t width, int32_t height) {
    TRKDib reduced;
    if (!reduced.CreateWhite(width, height)) return;
    std::vector<int32_t> columns(Width());
    // Reducing never skips a place, so neighbouring columns fall on the same or the next reduced
    // one. That is why mapping the two ends of a black run is enough below.
    for (int32_t x = 0; x < Width(); ++x) columns[x] = ReducedPlace(x, Width(), width);
    for (int32_t y = 0, end = 0; y < height; ++y) {
        // `end` carries on from row to row, so each source row is merged into just one reduced
        // row. From 3 rows to 2, rows 0 and 1 make the first and row 2 the second.
        const int32_t first = end;
        while (end < Height() && ReducedPlace(end, Height(), height) == y) ++end;
        uint8_t* row = reduced.RowPtr(y);
        ForEachBlackRun(OverlayRows(*this, first, end).data(), 0, Width() - 1,
                        [&](int32_t x1, int32_t x2) { BlackenRun(row, columns[x1], columns[x2]); });
    }
    *this = std::move(reduced);
}
