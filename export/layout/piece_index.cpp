#include "export/layout/piece_index.h"

TPieceIndex::TPieceIndex(std::span<const RECT> pieces) {
    for (int32_t order = 0; order < std::ssize(pieces); ++order) {
        const RECT& piece = pieces[order];
        // Nothing lies in a piece without width or height, so it shares nothing with any area.
        if (piece.left >= piece.right || piece.top >= piece.bottom) continue;
        middles_.push_back(
            {int64_t{piece.left} + piece.right, int64_t{piece.top} + piece.bottom, piece, order});
    }
    std::ranges::sort(middles_, {}, [](const TMiddle& m) { return std::pair(RowBandOf(m.y), m.x); });

    for (int32_t i = 0; i < std::ssize(middles_); ++i) {
        const int64_t number = RowBandOf(middles_[i].y);
        if (rowBands_.empty() || rowBands_.back().number != number) rowBands_.push_back({number, i, i});
        rowBands_.back().end = i + 1;
    }
}
