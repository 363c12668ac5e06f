/*
 * Turns an imploded payload back into bytes. The trees are read first, and the items behind them
 * come from the same input, each marked by one bit as a literal or as a copy out of the output's
 * window. When a tree cannot be built, nothing is put out.
 */
#include "compress/decode/decode_tree.h"
#include "compress/decode/decoders.h"
#include "compress/implode_format.h"

namespace {

struct TExplodeTrees {
    std::optional<TDecodeTree> literals;
    TDecodeTree lengths, distances;
};

std::optional<TExplodeTrees> ReadExplodeTrees(TDecoderInput& input, uint16_t flags) {
    TExplodeTrees trees;
    if (flags & kLiteralTreeFlag) trees.literals = TDecodeTree();
    const bool sound = (!trees.literals || trees.literals->BuildDecodeTree(input, kLiteralValues)) &&
                       trees.lengths.BuildDecodeTree(input, kMatchValues) &&
                       trees.distances.BuildDecodeTree(input, kMatchValues);
    if (!sound) return std::nullopt;
    return trees;
}

}  // namespace

void explode(TDecoderInput& input, TDecoderOutput& output, uint16_t flags) {
    const std::optional<TExplodeTrees> trees = ReadExplodeTrees(input, flags);
    if (!trees) return;
    const int lowBits = LowDistanceBits(flags);
    const uint32_t shortestMatch = ShortestMatch(flags);

    while (!input.Exhausted() && !output.IsDone()) {
        if (input.Take(1)) {
            output.Put(trees->literals ? trees->literals->DecodeTreeSymbol(input) : input.TakeByte());
            continue;
        }
        // The low bits precede the code of the high part, so these reads must keep their order.
        // With 6 low bits, high 2 and low 5 give 2 * 64 + 5 + 1 = 134.
        const uint32_t low = input.Take(lowBits);
        const uint32_t high = trees->distances.DecodeTreeSymbol(input);
        uint32_t length = trees->lengths.DecodeTreeSymbol(input);
        if (length == kLongLength) length += input.TakeByte();
        output.Copy((high << lowBits) + low + 1, length + shortestMatch);
    }
}
