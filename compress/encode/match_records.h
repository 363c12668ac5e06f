// What the first pass of the implode coder leaves for the second: its literals and matches, and their counts.
#pragma once

#include <array>

#include "compress/implode_format.h"
#include "compress/streams.h"

class TMatchRecord {
public:
    TMatchRecord() = default;

    static TMatchRecord Literal(uint8_t byte) { return {0, byte}; }
    /// A match of two bytes keeps them, since with a literal tree they are sent as two literals.
    static TMatchRecord Pair(int distance, uint8_t first, uint8_t second) {
        return {-distance, first | second << 8};
    }
    /// Of three bytes or more.
    static TMatchRecord Match(int distance, int length) { return {distance, length}; }

    int Length() const { return distance_ == 0 ? 1 : distance_ < 0 ? 2 : value_; }
    int Distance() const { return distance_ < 0 ? -distance_ : distance_; }
    uint8_t FirstByte() const { return static_cast<uint8_t>(value_); }
    uint8_t SecondByte() const { return static_cast<uint8_t>(value_ >> 8); }

private:
    TMatchRecord(int distance, int value)
        : distance_(static_cast<int16_t>(distance)), value_(static_cast<uint16_t>(value)) {}

    int16_t distance_ = 0;
    uint16_t value_ = 0;
};
static_assert(sizeof(TMatchRecord) == 4);

/// How often each value of each tree would be sent, in one of the two variants of the method.
struct TSymbolCounts {
    std::array<uint32_t, kLiteralValues> literals = {};
    std::array<uint32_t, kMatchValues> lengths = {}, distances = {};
};

class TMatchRecords {
public:
    TMatchRecords(size_t workCapacity, int lowDistanceBits)
        : stream_(workCapacity, TCoder_ReadWrite::Growable), lowDistanceBits_(lowDistanceBits) {}

    [[nodiscard]] bool Open() { return stream_.Open(); }

    void Add(TMatchRecord record);
    /// Ends the adding. False when memory ran out on the way.
    [[nodiscard]] bool Finish();

    const TSymbolCounts& ForTwoTrees() const { return twoTrees_; }
    const TSymbolCounts& ForThreeTrees() const { return threeTrees_; }

    template <class Visit>
    void ForEach(Visit&& visit) {
        stream_.Rewind();
        while (const size_t count = stream_.ReadItems<TMatchRecord>(buffer_)) {
            for (size_t i = 0; i < count; ++i) visit(buffer_[i]);
        }
    }

private:
    void TallyItem(TMatchRecord record, TSymbolCounts& counts, int shortestMatch) const;
    void Drain();

    TCoder_ReadWrite stream_;
    int lowDistanceBits_;
    std::array<TMatchRecord, 512> buffer_;
    size_t buffered_ = 0;
    bool ok_ = true;
    TSymbolCounts twoTrees_, threeTrees_;
};
