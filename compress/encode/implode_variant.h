// TImplodeVariant: one of the two ways to send the records of an input, with its trees and its exact size.
// With two trees, literals go as they are; a third tree codes them too, and matches then start at 3 bytes.
#pragma once

#include "compress/encode/code_tree.h"
#include "compress/encode/match_records.h"

class TImplodeVariant {
public:
    /// The smaller of the two. `flags` names the dictionary. Nothing when a tree cannot be made.
    static std::optional<TImplodeVariant> BuildTrees(const TMatchRecords& records, uint16_t flags);

    uint16_t Flags() const { return flags_; }
    uint64_t PayloadSize() const { return payloadSize_; }

    [[nodiscard]] bool WriteTrees(TCoder_ReadWrite& output) const;
    [[nodiscard]] bool WriteCodedData(TMatchRecords& records, TCoder_ReadWrite& output) const;

private:
    static std::optional<TImplodeVariant> Build(const TSymbolCounts& counts, uint16_t flags);

    void SendLiteral(TBitWriter& writer, uint8_t byte) const;
    void SendMatch(TBitWriter& writer, TMatchRecord match) const;

    uint16_t flags_ = 0;
    uint64_t payloadSize_ = 0;
    std::optional<TCodeTree> literals_, lengths_, distances_;
};
