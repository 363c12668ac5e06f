/*
 * Samples the runs of an object into a 1-bit mask and appends mask and piece to the stream. Both
 * kinds of source object go through BuildMask, which fills a private TPieceMask and adds it to the
 * two lists only when complete. The pieces carry no offsets, so the lists must stay in step: a
 * mask begins where the sizes of all earlier pieces end.
 */
#include "recognition/page/piece_stream.h"

#include "imaging/components/compact_streams.h"

namespace {

constexpr uint8_t kNoInk = 0xFF;

// The byte counts from the start of the piece's mask and can lie outside it. The bit is a mask,
// not a number.
struct TMaskBit {
    int32_t byte;
    uint8_t bit;
};

/// A point less than one step left of the piece falls into its first column.
TMaskBit BitAt(const TPieceStream& stream, const TPicturePiece& piece, int32_t x, int32_t y) {
    // With a step of 2 and a left edge of 10, x = 30 is column 10: byte 1 of its row, bit value 4.
    const int32_t column = (x - piece.left) / stream.xStep;
    const int32_t row = (y - piece.top) / stream.yStep;
    return {row * piece.bytesPerRow + column / 8, static_cast<uint8_t>(1 << (column & 7))};
}

/// The mask of one piece while it is being built.
class TPieceMask {
public:
    TPieceMask(TPieceStream& stream, const TPicturePiece& piece)
        : stream_(stream), piece_(piece), mask_(piece.MaskSize(), kNoInk) {}

    /// Moves the run to the nearest sampled column.
    void MarkRun(int32_t x, int32_t y, int32_t length) {
        const int32_t step = stream_.xStep;
        // Start and end move by the same shift. With a step of 4, a run of 10 from x = 7 marks 8,
        // 12 and 16, and one from x = 5 marks 4 and 8.
        const int32_t shift = 2 * (x % step) > step ? step : 0;
        const int32_t end = (x + length) / step * step + shift;
        for (int32_t point = x / step * step + shift; point < end; point += step) MarkInk(point, y);
    }

    /// The piece and its whole mask, or neither: the bytes hold the masks of the listed pieces and no more.
    /// A failure stays in the error word of the list that could not grow.
    void AppendPiece() {
        TByteList& bytes = stream_.bytes;
        const int32_t first = bytes.Count();
        const auto size = static_cast<int32_t>(mask_.size());
        // A piece without rows is listed but owns no bytes, so later offsets still hold. It must
        // return here, as GrowTo takes the last index.
        if (bytes.Error() != ErrorWord::None || !stream_.pieces.Append(piece_) || size == 0) return;
        if (!bytes.GrowTo(first + size - 1)) {
            // Left in the list, the piece would shift the offsets of all that follow.
            stream_.pieces.RemoveAt(stream_.pieces.Count() - 1);
            return;
        }
        for (int32_t i = 0; i < size; ++i) *bytes.Stored(first + i) = mask_[i];
    }

private:
    void MarkInk(int32_t x, int32_t y) {
        const TMaskBit place = BitAt(stream_, piece_, x, y);
        // Rows are rounded down, so a run in the unfinished last step of the object falls behind
        // the mask and is dropped.
        if (place.byte >= 0 && place.byte < std::ssize(mask_)) mask_[place.byte] &= ~place.bit;
    }

    TPieceStream& stream_;
    const TPicturePiece piece_;
    Bytes mask_;
};

template <class Object, class Runs>
void BuildMask(TPieceStream& stream, const Object& object, const Runs& runs) {
    const auto fits = [](int32_t from, int32_t to) { return 0 <= from && from <= to && to <= INT16_MAX; };
    if (stream.xStep < 1 || stream.yStep < 1) return;
    if (!fits(object.left, object.right) || !fits(object.top, object.bottom)) return;

    TPieceMask mask(stream,
                    {.left = static_cast<int16_t>(object.left),
                     .top = static_cast<int16_t>(object.top),
                     .bytesPerRow = static_cast<int16_t>((object.right - object.left) / stream.xStep / 8 + 1),
                     .rows = static_cast<int16_t>((object.bottom - object.top) / stream.yStep)});
    for (const auto& run : runs) {
        // Only runs on rows divisible by the step count, and those shorter than a column step
        // vanish. An object of such runs alone still gets a piece, with a blank mask.
        if (run.y % stream.yStep == 0 && run.length >= stream.xStep) mask.MarkRun(run.x, run.y, run.length);
    }
    mask.AppendPiece();
}

}  // namespace

void TPieceStream::BuildObjectMask(const TCompactObject& object) {
    BuildMask(*this, object, object.Runs());
}

void TPieceStream::StoreObjectPieces(const TCompactObjects& source, ObjectState state, int32_t minPixels) {
    for (const TCompactObject& object : source.InStorageOrder()) {
        if (TCompactStream::Filter(object, state, minPixels)) BuildObjectMask(object);
    }
}

void TPieceStream::BuildCompactMasks(const TCompactObjContainer& source) {
    for (const TVCompactObject& object : source.objects) BuildMask(*this, object, source.RunsOf(object));
}

// Only the whole byte list bounds the access, so the caller must keep the point within the piece
// or it may read a neighbour's mask.
bool TPieceStream::PieceInkAt(int32_t x, int32_t y, int32_t offset, const TPicturePiece& piece) const {
    if (xStep < 1 || yStep < 1) return false;
    const TMaskBit place = BitAt(*this, piece, x, y);
    const uint8_t* byte = bytes.Get(offset + place.byte);
    return byte && (*byte & place.bit) == 0;
}
