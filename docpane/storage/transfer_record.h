// The transfer record inside the library: an owner of its seven blocks, and a checked view of the host's PGT.
// Blocks are indexed by the PG_BLOCK_ values.
#pragma once

#include <array>
#include <optional>

#include "foundation/counted_memory.h"
#include "foundation/global_memory.h"
#include "pg_pane2.h"

/// An absent block has no bytes.
struct TTransferView {
    uint32_t flags = 0;
    std::array<ByteView, PG_BLOCK_COUNT> blocks;
};

struct TTransfer {
    uint32_t flags = 0;
    std::array<TCountedBlock, PG_BLOCK_COUNT> blocks;

    TTransferView View() const;
    /// Hands the blocks to the caller, who frees them with FreePGT.
    [[nodiscard]] PGT Release();
};

/// Keeps the blocks of the host's record locked for a scope.
class TLockedTransfer {
public:
    explicit TLockedTransfer(const PGT& record);

    /// Every block at its stated size. Nothing when a block is smaller than that.
    std::optional<TTransferView> View() const;
    /// The same, but where a block that tells its own length has no stated size, all of it is shown.
    std::optional<TTransferView> LenientView() const;

private:
    PGT record_;
    std::array<std::optional<TLockedBlock>, PG_BLOCK_COUNT> locks_;
};
