/*
 * Makes a prefix code from counts by splitting the sorted values again and again into two parts of
 * about equal weight, the frequent ones on top. Limits on the length go down with each split, so
 * that the finished lengths never fall along the sorted list. Those lengths are then kept, while
 * the codes are dealt out again in the order that the description implies. A set of counts that
 * cannot be coded within the limits ends in an empty result.
 */
#include "compress/encode/code_tree.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "compress/implode_format.h"

namespace {

using TEntry = TCodeTree::TEntry;
using Entries = std::span<TEntry>;

constexpr int kLastLiteral = kLiteralValues - 1;
constexpr int kShortestLastCode = 10;
constexpr int kLongestRun = 16;

/// The longest code that may begin with so many zeros and a one.
constexpr int kLongestAfterZeros[] = {8, 8, 8, 8, 12, 12, 14, 14, 16};

/// A subtree: the path to it, from bit 15 down, and the lengths that its codes may have.
struct TBranch {
    // The unused low bits are zeros: at depth 2, the path 1, 0 is 0x8000.
    uint32_t prefix = 0;
    int depth = 0;
    int minBits = 1, maxBits = kLongestCode;
};

// The code 001 of three bits becomes 100.
uint16_t ReverseBits(uint32_t code, int count) {
    uint32_t reversed = 0;
    for (; count > 0; --count, code >>= 1) reversed = reversed << 1 | (code & 1);
    return static_cast<uint16_t>(reversed);
}

/// The number of codes of this length in one half of a subtree.
int CodesInHalf(int bits, int depth) {
    // The step into the half uses up one bit: at depth 2, codes of 5 bits leave 2 free, which
    // makes 4 codes.
    return bits > depth ? 1 << (bits - depth - 1) : 0;
}

int FloorLog2(int number) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(number))) - 1;
}

// Gives 0 for 1, 3 for 5 and 3 for 8.
int CeilLog2(int number) {
    return FloorLog2(number - 1) + 1;
}

/// The more frequent first, and those that never occur last.
bool CompareTreeEntries(const TEntry& a, const TEntry& b) {
    // Ties are settled by value, since std::sort keeps no order among equals and the result must
    // not depend on it.
    if (a.count != b.count) return a.count > b.count;
    return a.count != 0 ? a.value > b.value : a.value < b.value;
}

bool CompareCodeLengths(const TEntry& a, const TEntry& b) {
    return a.bits != b.bits ? a.bits < b.bits : a.value < b.value;
}

/// How many of the first entries come closest to half of all counts.
int BalancedSplit(Entries entries) {
    const int most = static_cast<int>(entries.size()) / 2;
    int64_t total = 0;
    for (const TEntry& entry : entries) total += entry.count;
    if (total == 0) return most;

    const int64_t half = total / 2;
    int top = 0;
    int64_t sum = 0;
    while (top < most && sum <= half && entries[top].count > 0) sum += entries[top++].count;
    // The loop stops only once it is past half, so the last entry may have to go back. Counts 5,
    // 3, 1, 1 have half 5: two entries sum to 8, one to 5, and the split is after the first.
    const bool overshot = top >= 2 && std::abs(sum - entries[top - 1].count - half) < std::abs(sum - half);
    return overshot ? top - 1 : top;
}

template <class... Numbers>
bool SplitError(const char* format, Numbers... numbers) {
    std::fputs("\nError in ct_split: ", stderr);
    std::fprintf(stderr, format, numbers...);
    return false;
}

/// Gives codes to the entries, whose lengths never fall from one entry to the next.
bool ct_split(Entries entries, TBranch branch) {
    const auto [prefix, depth, minBits, maxBits] = branch;
    const int size = static_cast<int>(entries.size());
    // The depth reached is the length of the code. A list of one value ends here at depth 0, and
    // ct_ziprep then refuses the length.
    if (size == 1) {
        entries[0].bits = static_cast<uint8_t>(depth);
        entries[0].code = ReverseBits(prefix >> (kLongestCode - depth), depth);
        return true;
    }

    const int zeros = std::min<int>(depth, std::size(kLongestAfterZeros) - 1);
    // While the path is all zeros, the codes of the top begin with `depth` zeros and a one, and
    // the table applies. At depth 4 they begin with 00001 and have at most 12 bits.
    const int topLimit = prefix == 0 ? std::min(maxBits, kLongestAfterZeros[zeros]) : maxBits;
    if (topLimit < minBits) return SplitError("topmaxbits(%d) < minbits(%d)", topLimit, minBits);
    const int topRoom = std::min(CodesInHalf(topLimit, depth), size / 2);
    const int bottomRoom = std::min(CodesInHalf(maxBits, depth), size - 1);
    if (topRoom + bottomRoom < size) {
        return SplitError("topmaxvals(%d) + botmaxvals(%d) < size(%d)", topRoom, bottomRoom, size);
    }

    // No code of the top may be longer than the shortest of the bottom.
    const int topMin = std::max(depth + 1, minBits);
    // In a full subtree of n entries, some code is at most FloorLog2(n) below its root. Were the
    // top's codes allowed to be longer than that, the bottom could not start at their length. At
    // depth 0 with 6 entries, a top of 2 leaves 4, so the top may have 1 + 2 = 3 bits.
    const auto topMaxFor = [&, below = depth + 1](int top) {
        return std::min(std::max(below + FloorLog2(size - top), topMin), topLimit);
    };
    int top = std::clamp(BalancedSplit(entries), size - bottomRoom, topRoom);
    while (depth + 1 + CeilLog2(top) > topMaxFor(top)) --top;
    const int topMax = topMaxFor(top);
    // A half whose codes have at least minBits bits is full only with this many entries: 4 for a
    // minBits of 4 at depth 1.
    top = std::max(top, CodesInHalf(minBits, depth));

    const uint32_t topBit = 1u << (kLongestCode - 1 - depth);
    // The top must be done first: the bottom's shortest length is read from the top's last entry,
    // which that call fills in.
    return ct_split(entries.first(top), {prefix | topBit, depth + 1, topMin, topMax}) &&
           ct_split(entries.subspan(top), {prefix, depth + 1, entries[top - 1].bits, maxBits});
}

// Trades places between value 255 and the first entry from there on whose code is long enough, or
// else the last entry. Only value and count move, so the lengths stay sorted and TotalBits charges
// both values for their new codes. An entry that is long already is swapped with itself.
void LengthenLastLiteral(Entries entries) {
    const auto isLong = [](const TEntry& entry) { return entry.bits >= kShortestLastCode; };
    const auto last = std::find_if(entries.begin(), entries.end(),
                                   [](const TEntry& entry) { return entry.value == kLastLiteral; });
    const auto partner = std::find_if(last, entries.end() - 1, isLong);
    std::swap(last->value, partner->value);
    std::swap(last->count, partner->count);
}

}  // namespace

std::optional<TCodeTree> TCodeTree::ct_gencodes(std::span<const uint32_t> counts, int maxBits) {
    std::vector<TEntry> split;
    for (const uint32_t count : counts) {
        split.push_back({.count = count, .value = static_cast<uint8_t>(split.size())});
    }
    std::sort(split.begin(), split.end(), CompareTreeEntries);
    if (!ct_split(split, {.maxBits = maxBits})) return std::nullopt;
    if (split.size() == kLiteralValues) LengthenLastLiteral(split);

    // Only the lengths are stored, so the codes of one length must go to their values in ascending order.
    std::vector<TEntry> canonical = split;
    std::sort(canonical.begin(), canonical.end(), CompareCodeLengths);
    TCodeTree tree;
    tree.entries_.resize(split.size());
    for (size_t i = 0; i < split.size(); ++i) {
        // Both lists are sorted by length, so place i has the same length in each and the code
        // fits the value that gets it.
        canonical[i].code = split[i].code;
        tree.entries_[canonical[i].value] = canonical[i];
    }
    std::optional<Bytes> description = tree.ct_ziprep();
    if (!description) return std::nullopt;
    tree.description_ = std::move(*description);
    return tree;
}

// Each byte after the first holds a run less one in its high four bits and the length less one in
// its low four; the first holds the number of those bytes less one. Twenty values of 5 bits are
// runs of 16 and 4: 01 F4 34.
std::optional<Bytes> TCodeTree::ct_ziprep() const {
    Bytes description(1);
    for (size_t first = 0; first < entries_.size();) {
        const int bits = entries_[first].bits;
        if (bits < 1 || bits > kLongestCode) {
            std::fputs("\nError in ct_ziprep: bad code length", stderr);
            return std::nullopt;
        }
        size_t run = 1;
        while (run < kLongestRun && first + run < entries_.size() && entries_[first + run].bits == bits)
            ++run;
        description.push_back(static_cast<uint8_t>((run - 1) << 4 | (bits - 1)));
        first += run;
    }
    description[0] = static_cast<uint8_t>(description.size() - 2);
    return description;
}

uint64_t TCodeTree::TotalBits() const {
    uint64_t bits = description_.size() * 8;
    for (const TEntry& entry : entries_) bits += uint64_t{entry.count} * entry.bits;
    return bits;
}

bool TCodeTree::HasLongLastCode() const {
    return entries_.back().bits >= kShortestLastCode;
}
