// TCodeTree: a Shannon-Fano code of limited length for the values of one tree of an imploded payload.
#pragma once

#include "compress/encode/bit_writer.h"

class TCodeTree {
public:
    /// Every value gets a code, also one that is never sent. Nothing, after a line on the standard error
    /// stream, when no code fits the limit or a length cannot be described.
    static std::optional<TCodeTree> ct_gencodes(std::span<const uint32_t> counts, int maxBits);

    /// The description from which the decoder rebuilds the code: a count, and runs of equal lengths.
    const Bytes& Description() const { return description_; }

    /// What the description and all counted values take.
    uint64_t TotalBits() const;

    /// Value 255 of a literal tree must have a long code, or the tree cannot be used.
    bool HasLongLastCode() const;

    void Send(TBitWriter& writer, size_t value) const {
        writer.SendBits(entries_[value].code, entries_[value].bits);
    }

    struct TEntry {
        uint32_t count = 0;
        /// Reversed, since a code is read from its first bit and bits are sent from the low end.
        uint16_t code = 0;
        uint8_t bits = 0;
        uint8_t value = 0;
    };

private:
    /// Nothing for a length outside 1 to 16, which the description has no room for.
    std::optional<Bytes> ct_ziprep() const;

    /// In the order of their values.
    std::vector<TEntry> entries_;
    Bytes description_;
};
