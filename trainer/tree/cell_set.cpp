/*
 * Splits sorted cells by a test, names the commonest character among them, and scores tests in
 * bits. TGainCounter compares the cost of describing the answers over all cells with their cost
 * once the character or label is known.
 */
#include "trainer/tree/cell_set.h"

#include <cmath>

namespace {

constexpr double kChanceBits = 0.7;

constexpr int32_t kTabledCounts = 1 << 16;
const std::vector<double> kCountBits = [] {
    std::vector<double> table(kTabledCounts);
    for (int32_t count = 1; count < kTabledCounts; ++count) table[count] = count * std::log2(count);
    return table;
}();

double CountBits(int64_t count) {
    // Entry 0 of the table stays 0, so an empty part costs nothing and no logarithm of 0 is taken.
    return count < kTabledCounts ? kCountBits[count] : count * std::log2(count);
}

template <class Key>
TCellSpan LongestStretch(TCellSpan cells, Key key) {
    TCellSpan longest;
    ForEachStretch(cells, key, [&](TCellSpan alike) {
        if (alike.size() > longest.size()) longest = alike;
    });
    return longest;
}

}  // namespace

std::pair<TCells, TCells> Divide(const TCells& cells, const TInkTest& test) {
    // Cells are appended in their old order, so both halves stay sorted by label.
    TCells passed, failed;
    for (const TCellRef& cell : cells)
        (test.Passes(cell.sample->densities) ? passed : failed).push_back(cell);
    return {std::move(passed), std::move(failed)};
}

TVerdict VerdictOn(const TCells& cells) {
    if (cells.empty()) return {};
    const TCellSpan character = LongestStretch(cells, CharacterOf);
    // The label is sought only within the winning character, even if another character has a
    // commoner one.
    return {LongestStretch(character, std::identity()).front().label,
            static_cast<double>(character.size()) / cells.size()};
}

double SplitBits(int64_t part, int64_t all) {
    // For 2 of 4 this is 8 - 2 - 2 = 4 bits; for 0 of 4 it is 0.
    return CountBits(all) - CountBits(part) - CountBits(all - part);
}

double TGainCounter::TTally::Bits() const {
    return all == 0 ? 0 : SplitBits(passed, all) + kChanceBits;
}

void TGainCounter::Add(TLabel label, int64_t passed, int64_t all) {
    if (CharacterOf(label) != character_) {
        // A new character closes the tally of the one before and empties it. Labels out of order
        // would split a character and charge kChanceBits for it twice.
        bitsLeft_ += (1 - labelShare_) * std::exchange(ofCharacter_, {}).Bits();
        character_ = CharacterOf(label);
    }
    bitsLeft_ += labelShare_ * TTally{passed, all}.Bits();
    for (TTally* tally : {&ofCharacter_, &ofAll_}) {
        tally->passed += passed;
        tally->all += all;
    }
}

double TGainCounter::Gain() const {
    // The last character is still open, so its bits are subtracted here.
    return SplitBits(ofAll_.passed, ofAll_.all) - bitsLeft_ - (1 - labelShare_) * ofCharacter_.Bits();
}
