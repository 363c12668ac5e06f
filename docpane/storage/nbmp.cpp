/*
 * Keeps the masks of a page's pieces back to back in one byte array, beside a list of their
 * records. A block is read by Set, written by ToBlock, and built straight from recognition's
 * pieces by BuildFromPieces, in one layout. Where each mask starts is not stored but summed up by
 * BuildOffsets, so a changed set of masks needs it run again before GetPiece is used.
 */
#include "docpane/storage/nbmp.h"

#include <algorithm>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "foundation/code_page.h"
#include "foundation/message_box.h"

namespace {

/// What the piece block holds: so many mask bytes, then so many 8-byte piece records.
#pragma pack(push, 1)
struct TPieceBlockHead {
    uint32_t maskBytes, count;
};
static_assert(sizeof(TPieceBlockHead) == 8);
#pragma pack(pop)

/// A stored piece can claim to reach further than 32 bits do.
LONG FarEdge(int64_t start, int64_t cells, int64_t step) {
    return static_cast<LONG>(std::min<int64_t>(start + cells * step, INT32_MAX / 2));
}

template <class Entries>
Bytes BlockOf(ByteView masks, const Entries& entries, int32_t count) {
    TByteWriter out;
    out.Write(TPieceBlockHead{static_cast<uint32_t>(masks.size()), static_cast<uint32_t>(count)});
    out.Put(masks);
    out.Array(entries);
    return out.Release();
}

}  // namespace

Bytes TPG_NBMP::BuildFromPieces(const TPieceStream& page) {
    const Bytes masks(page.bytes.begin(), page.bytes.end());
    return masks.empty() ? Bytes() : BlockOf(masks, page.pieces, page.pieces.Count());
}

std::optional<uint64_t> TPG_NBMP::BlockLength(ByteView bytes) {
    TByteReader in(bytes);
    const auto head = in.Read<TPieceBlockHead>();
    if (!in.Ok()) return std::nullopt;
    // The sum is made in 64 bits, where two 32-bit counts cannot wrap it: 20 mask bytes and 2
    // pieces give 8 + 20 + 2 * 8 = 44.
    return sizeof head + uint64_t{head.maskBytes} + uint64_t{head.count} * sizeof(TPicturePiece);
}

bool TPG_NBMP::Set(ByteView block, uint16_t xStep, uint16_t yStep) {
    Release();
    xStep_ = xStep;
    yStep_ = yStep;
    if (block.empty()) return true;
    TByteReader in(block);
    const auto head = in.Read<TPieceBlockHead>();
    masks_ = in.Array<uint8_t>(head.maskBytes);
    entries_ = in.Array<TPicturePiece>(head.count);
    if (in.Ok() && BuildOffsets()) return true;
    Release();
    return false;
}

Bytes TPG_NBMP::ToBlock() const {
    return IsEmpty() ? Bytes() : BlockOf(masks_, entries_, Count());
}

void TPG_NBMP::Release() {
    masks_ = Bytes();
    entries_.clear();
    offsets_.clear();
}

RECT TPG_NBMP::GetPieceRect(int32_t index) const {
    const TPicturePiece& piece = entries_[index];
    return {piece.left, piece.top, FarEdge(piece.left, piece.bytesPerRow * 8, xStep_),
            FarEdge(piece.top, piece.rows, yStep_)};
}

ByteView TPG_NBMP::GetPiece(int32_t index) const {
    if (!CheckIndex(index, "GetPiece")) return {};
    return ByteView(masks_).subspan(offsets_[index], PieceSize(index));
}

void TPG_NBMP::DeleteItem(int32_t index) {
    if (!CheckIndex(index, "DeleteItem")) return;
    // The mask goes first, as PieceSize needs the record still in place. With sizes 6, 4 and 5,
    // deleting index 1 drops bytes 6 to 9 and moves the start of the third mask from 10 to 6.
    const auto mask = masks_.begin() + static_cast<ptrdiff_t>(offsets_[index]);
    masks_.erase(mask, mask + PieceSize(index));
    entries_.erase(entries_.begin() + index);
    BuildOffsets();
}

bool TPG_NBMP::CheckIndex(int32_t index, const char* operation) const {
    if (index >= 0 && index < Count()) return true;
    ShowMessage("Błąd indexu docpane\\nbmp"_cp, operation);
    // This only posts the quit message and returns, so the callers must still leave on false.
    PostQuitMessage(0);
    return false;
}

bool TPG_NBMP::BuildOffsets() {
    offsets_.clear();
    TByteReader masks(masks_);
    for (const TPicturePiece& piece : entries_) {
        offsets_.push_back(masks.Position());
        // Each side is tested by itself, since two negative ones have a positive product: -2 by -3
        // gives 6.
        masks.Require(piece.bytesPerRow >= 0 && piece.rows >= 0);
        masks.Skip(piece.MaskSize());
    }
    return masks.Ok();
}
