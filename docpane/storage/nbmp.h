// TPG_NBMP: the masks of what recognition left unrecognised, as the window keeps them.
//
// Their block is {u32 size of all masks, u32 count}, the masks, and a TPicturePiece for each. A clear bit is
// ink, and the leftmost column of a byte is its lowest bit.
#pragma once

#include <vector>

#include "docpane/storage/block_kind.h"
#include "foundation/bytes.h"
#include "recognition/page/piece_stream.h"

class TPG_NBMP {
public:
    /// The block of a recognised page's pieces; no bytes when it has no masks.
    static Bytes BuildFromPieces(const TPieceStream& page);

    /// That of the block with which the bytes begin, from its head.
    static std::optional<uint64_t> BlockLength(ByteView bytes);

    /// Replaces the set by that of a block, in which a mask column and row stand for so many page units.
    /// No bytes empty it. A damaged block leaves it empty.
    [[nodiscard]] bool Set(ByteView block, uint16_t xStep, uint16_t yStep);
    /// No bytes for an empty set.
    Bytes ToBlock() const;
    /// Keeps the steps.
    void Release();

    bool IsEmpty() const { return entries_.empty(); }
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    int32_t XStep() const { return xStep_; }
    int32_t YStep() const { return yStep_; }
    std::span<const TPicturePiece> Entries() const { return entries_; }

    /// The index of these three must be that of a piece.
    const TPicturePiece& GetPieceEntry(int32_t index) const { return entries_[index]; }
    int32_t PieceSize(int32_t index) const { return entries_[index].MaskSize(); }
    RECT GetPieceRect(int32_t index) const;

    /// A wrong index of these two is shown to the user and ends the host's message loop.
    ByteView GetPiece(int32_t index) const;
    void DeleteItem(int32_t index);

private:
    bool CheckIndex(int32_t index, const char* operation) const;
    /// False when a mask has a negative side or the masks do not fit.
    bool BuildOffsets();

    Bytes masks_;
    std::vector<TPicturePiece> entries_;
    std::vector<size_t> offsets_;
    int32_t xStep_ = 1, yStep_ = 1;
};

/// The piece block tells its length in its first 8 bytes, which count the masks and the pieces.
inline constexpr TBlockKind kPieceBlock = {UINT32_MAX, 8, TPG_NBMP::BlockLength};
