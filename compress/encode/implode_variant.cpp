/*
 * Builds both codings of the recorded input from their symbol counts, works out the bits each
 * would take before anything is written, and keeps the smaller. WriteTrees and WriteCodedData then
 * send the kept one with the same trees that gave its size. Shortest match, distance split and
 * literal tree all follow from the flags, so counting, sizing and sending must use the same ones.
 */
#include "compress/encode/implode_variant.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kLongestDistanceCode = 8;

uint64_t Sum(std::span<const uint32_t> counts) {
    return std::accumulate(counts.begin(), counts.end(), uint64_t{0});
}

}  // namespace

std::optional<TImplodeVariant> TImplodeVariant::BuildTrees(const TMatchRecords& records, uint16_t flags) {
    std::optional<TImplodeVariant> two = Build(records.ForTwoTrees(), flags);
    std::optional<TImplodeVariant> three = Build(records.ForThreeTrees(), flags | kLiteralTreeFlag);
    if (!two || !three) return std::nullopt;
    // Three trees must be strictly smaller; on equal sizes the two trees are kept.
    return three->literals_->HasLongLastCode() && three->payloadSize_ < two->payloadSize_ ? three : two;
}

std::optional<TImplodeVariant> TImplodeVariant::Build(const TSymbolCounts& counts, uint16_t flags) {
    TImplodeVariant variant;
    variant.flags_ = flags;
    variant.lengths_ = TCodeTree::ct_gencodes(counts.lengths, kLongestCode);
    variant.distances_ = TCodeTree::ct_gencodes(counts.distances, kLongestDistanceCode);
    if (!variant.lengths_ || !variant.distances_) return std::nullopt;
    if (flags & kLiteralTreeFlag) {
        variant.literals_ = TCodeTree::ct_gencodes(counts.literals, kLongestCode);
        if (!variant.literals_) return std::nullopt;
    }

    const uint64_t literals = Sum(counts.literals), matches = Sum(counts.lengths);
    const uint64_t literalBits = variant.literals_ ? variant.literals_->TotalBits() : 8 * literals;
    const uint64_t lengthBits = variant.lengths_->TotalBits() + uint64_t{8} * counts.lengths[kLongLength];
    const uint64_t distanceBits = variant.distances_->TotalBits() + LowDistanceBits(flags) * matches;
    // One bit per item tells a literal from a match. A pair that the literal tree turns into two
    // literals is counted twice here, as it is sent.
    const uint64_t kindBits = literals + matches;
    variant.payloadSize_ = (kindBits + literalBits + lengthBits + distanceBits + 7) / 8;
    return variant;
}

bool TImplodeVariant::WriteTrees(TCoder_ReadWrite& output) const {
    return (!literals_ || output.WriteAll(literals_->Description())) &&
           output.WriteAll(lengths_->Description()) && output.WriteAll(distances_->Description());
}

bool TImplodeVariant::WriteCodedData(TMatchRecords& records, TCoder_ReadWrite& output) const {
    TBitWriter writer(output);
    records.ForEach([&](TMatchRecord record) {
        // A pair reaches the lines below only with a literal tree, where the shortest match is 3;
        // it then goes out as its two bytes.
        if (record.Length() >= ShortestMatch(flags_)) return SendMatch(writer, record);
        SendLiteral(writer, record.FirstByte());
        if (record.Length() == 2) SendLiteral(writer, record.SecondByte());
    });
    return writer.FlushBits();
}

void TImplodeVariant::SendLiteral(TBitWriter& writer, uint8_t byte) const {
    writer.SendBits(1, 1);
    if (literals_) {
        literals_->Send(writer, byte);
    } else {
        writer.SendBits(byte, 8);
    }
}

void TImplodeVariant::SendMatch(TBitWriter& writer, TMatchRecord match) const {
    const int lowBits = LowDistanceBits(flags_);
    // Distances count from 0 here, as in the tally. With 6 low bits, distance 4000 becomes 3999
    // and goes out as 31 in 6 bits, then the code for 62.
    const uint32_t distance = match.Distance() - 1;
    writer.SendBits(0, 1);
    writer.SendBits(distance % (1u << lowBits), lowBits);
    distances_->Send(writer, distance >> lowBits);

    const int length = match.Length() - ShortestMatch(flags_);
    // With two trees a match of 320 has the value 318: code 63, then 255, which just fills the 8
    // extra bits.
    lengths_->Send(writer, std::min(length, kLongLength));
    if (length >= kLongLength) writer.SendBits(length - kLongLength, 8);
}
