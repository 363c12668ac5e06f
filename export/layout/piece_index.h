// TPieceIndex: the unrecognised pieces of a page, found by where their middles lie.
//
// A gap between two characters counts the pieces that lie at least half in it, and such a piece has its
// middle in the gap: were the middle outside, more than half of the piece's width, or of its height, would be
// outside too. So a gap looks only at the pieces whose middles lie in it, however many the page has. The
// middles are kept in bands of rows, each sorted from left to right.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

class TPieceIndex {
public:
    TPieceIndex() = default;
    explicit TPieceIndex(std::span<const RECT> pieces);

    /// Calls visit(piece, order) for each piece that may lie half or more in the area, `order` being its
    /// place in the list that the index was made from. Some that lie less in it may be visited too, in no
    /// order.
    template <class Visit>
    void ForEachNear(const RECT& area, Visit&& visit) const;

private:
    /// Coordinates of middles are kept doubled, so that they are whole.
    struct TMiddle {
        int64_t x, y;
        RECT piece;
        int32_t order;
    };
    struct TRowBand {
        int64_t number;
        int32_t begin, end;  ///< Its middles, from left to right.
    };

    /// Doubled, like the middles. Near the height of a line of text, so that a gap looks into two or three.
    static constexpr int64_t kRowBandHeight = 64;

    static int64_t RowBandOf(int64_t y) { return y >= 0 ? y / kRowBandHeight : (y + 1) / kRowBandHeight - 1; }

    std::vector<TMiddle> middles_;
    std::vector<TRowBand> rowBands_;  ///< From top to bottom, only those with middles.
};

template <class Visit>
void TPieceIndex::ForEachNear(const RECT& area, Visit&& visit) const {
    if (area.left >= area.right || area.top >= area.bottom) return;
    // A piece with at least half of its closed width in the area has its middle no more than half a unit
    // outside it; the same holds for the height.
    const int64_t left = 2 * int64_t{area.left} - 1, right = 2 * int64_t{area.right} + 1;
    const int64_t top = 2 * int64_t{area.top} - 1, bottom = 2 * int64_t{area.bottom} + 1;

    const int64_t lastBand = RowBandOf(bottom);
    auto band = std::ranges::lower_bound(rowBands_, RowBandOf(top), {}, &TRowBand::number);
    for (; band != rowBands_.end() && band->number <= lastBand; ++band) {
        const auto end = middles_.begin() + band->end;
        auto middle = std::lower_bound(middles_.begin() + band->begin, end, left,
                                       [](const TMiddle& m, int64_t x) { return m.x < x; });
        for (; middle != end && middle->x <= right; ++middle) {
            if (middle->y >= top && middle->y <= bottom) visit(middle->piece, middle->order);
        }
    }
}
