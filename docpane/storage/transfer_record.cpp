/*
 * Moves the blocks between owned storage and the plain PGT record, index by index. Release gives
 * them away with their sizes, while TLockedTransfer locks those of a record for its own lifetime
 * and trims each view to the stated size. The views own nothing and must not outlive the blocks or
 * locks behind them.
 */
#include "docpane/storage/transfer_record.h"

static_assert(sizeof(PGT) == 32 + PG_BLOCK_COUNT * sizeof(HGLOBAL));

TTransferView TTransfer::View() const {
    TTransferView view = {flags, {}};
    for (size_t i = 0; i < blocks.size(); ++i) view.blocks[i] = blocks[i].Span();
    return view;
}

PGT TTransfer::Release() {
    PGT record = {};
    record.flags = flags;
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Read first, while the block is still held: the next step gives it up.
        record.sizes[i] = blocks[i].Size();
        record.blocks[i] = blocks[i].Release();
    }
    return record;
}

TLockedTransfer::TLockedTransfer(const PGT& record) : record_(record) {
    for (size_t i = 0; i < locks_.size(); ++i) {
        if (const HGLOBAL block = record.blocks[i]) locks_[i].emplace(block);
    }
}

std::optional<TTransferView> TLockedTransfer::View() const {
    TTransferView view = {record_.flags, {}};
    for (size_t i = 0; i < locks_.size(); ++i) {
        // An absent block stays an empty view, whatever size the record states for it.
        if (!locks_[i]) continue;
        view.blocks[i] = locks_[i]->First(record_.sizes[i]);
        // A stated size of 100 over a block of 80 bytes rejects the whole record, not just this
        // block.
        if (view.blocks[i].size() != record_.sizes[i]) return std::nullopt;
    }
    return view;
}

std::optional<TTransferView> TLockedTransfer::LenientView() const {
    std::optional<TTransferView> view = View();
    // Blocks not listed here stay empty when their stated size is 0.
    for (const size_t i : {PG_BLOCK_PAGE, PG_BLOCK_USERS, PG_BLOCK_PHOTOS, PG_BLOCK_PIECES, PG_BLOCK_IMAGE}) {
        if (view && locks_[i] && view->blocks[i].empty()) view->blocks[i] = locks_[i]->Span();
    }
    return view;
}
