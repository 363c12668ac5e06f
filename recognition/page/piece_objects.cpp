/*
 * Turns the sampled masks of a page's pieces back into objects made of horizontal runs, each mask
 * bit widened to a block of xStep by yStep pixels. A piece does not record where its mask begins,
 * so RebuildObjects walks the pieces in order and adds up their sizes. The version with progress
 * first builds the masks from the source objects, then empties the source, and rebuilds the
 * objects from the masks alone.
 */
#include "recognition/page/piece_objects.h"

#include "imaging/components/compact_streams.h"

namespace {

constexpr int32_t kWholeWork = 1000;
constexpr int32_t kMaskWork = 600;
constexpr int32_t kItemsPerReport = 10;

TProgressAnswer BuildMasks(TOCRContainer& page, const TCompactObjects& source, ObjectState state,
                           int32_t minPixels, TCascadeProgres* progress) {
    TProgressLevel level(progress, source.StoredCount());
    for (int32_t i = 0; i < source.StoredCount(); ++i) {
        const TCompactObject& object = *source.Stored(i);
        if (!TCompactStream::Filter(object, state, minPixels)) continue;
        page.BuildObjectMask(object);
        if (i % kItemsPerReport == 0 && level.Report(i) == Cancelled) return Cancelled;
    }
    return Continue;
}

TProgressAnswer RebuildObjects(TOCRContainer& page, TCascadeProgres* progress) {
    page.ClearObjects();
    TProgressLevel level(progress, page.pieces.Count());
    // With masks of 6 and 4 bytes the second piece begins at 6. Skipping a piece without adding
    // its size would shift all later ones.
    int32_t offset = 0;
    for (int32_t i = 0; i < page.pieces.Count() && offset < page.bytes.Count(); ++i) {
        const TPicturePiece& piece = *page.pieces.Get(i);
        PieceToCompactObject(page, offset, piece);
        offset += piece.MaskSize();
        if (i % kItemsPerReport == 0 && level.Report(i) == Cancelled) {
            page.ClearObjects();
            return Cancelled;
        }
    }
    return Continue;
}

}  // namespace

void PieceToCompactObject(TOCRContainer& page, int32_t offset, const TPicturePiece& piece) {
    const int32_t maskRight = piece.left + piece.bytesPerRow * 8 * page.xStep;
    // The box starts with no width and grows to the end of the rightmost run, as the mask is
    // padded to whole bytes.
    RECT box = {piece.left, piece.top, piece.left, piece.top + piece.rows * page.yStep};
    std::vector<TDCSegment> runs;
    for (int32_t y = box.top; y < box.bottom; y += page.yStep) {
        for (int32_t x = box.left; x < maskRight; ++x) {
            const int32_t start = x;
            while (x < maskRight && page.PieceInkAt(x, y, offset, piece)) ++x;
            // After a run, x stands on a point without ink or at the mask's end, so the loop's own
            // step skips nothing.
            if (x == start) continue;
            for (int32_t row = y; row < y + page.yStep; ++row) runs.push_back({start, row, x - start});
            box.right = std::max<int32_t>(box.right, x);
        }
    }
    page.Store(box, runs);
}

void PiecesToCompactObjects(TOCRContainer& page) {
    RebuildObjects(page, nullptr);
}

TProgressAnswer StoreObjectPiecesWithProgress(TOCRContainer& page, TCompactObjects& source, ObjectState state,
                                              int32_t minPixels, TCascadeProgres* progress) {
    TProgressLevel level(progress, kWholeWork);
    level.SetSubRange(0, kMaskWork);
    if (BuildMasks(page, source, state, minPixels, progress) == Continue) {
        // A cancel while the masks are built leaves the source intact; a later one finds it
        // already empty.
        source.Clear();
        level.SetSubRange(kMaskWork + 1, kWholeWork);
        if (RebuildObjects(page, progress) == Continue) return Continue;
    }
    // Both lists go together, including pieces from before the call, since offsets into the bytes
    // follow from the pieces.
    page.bytes.Clear();
    page.pieces.Clear();
    return Cancelled;
}
