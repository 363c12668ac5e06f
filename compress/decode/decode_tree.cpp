/*
 * Turns a packed list of code lengths into a binary tree, then works out where every 8-bit path
 * leads, so that short codes decode in one look. Each step needs the one before it, and the tree
 * is fit for decoding only after a build that returned true.
 */
#include "compress/decode/decode_tree.h"

#include <algorithm>

bool TDecodeTree::BuildDecodeTree(TDecoderInput& input, size_t size) {
    std::vector<TCodeLength> lengths = ReadCompressedLengths(input);
    if (lengths.size() != size) return false;
    SortCodeLengths(lengths);
    if (!MakeDecodeTree(lengths)) return false;
    MakeShortcuts();
    return true;
}

std::vector<TDecodeTree::TCodeLength> TDecodeTree::ReadCompressedLengths(TDecoderInput& input) {
    std::vector<TCodeLength> lengths;
    // Each count is stored less one, so the list is never empty. One run with the fields 2 and 7
    // gives eight values codes of 3 bits.
    for (uint32_t runs = input.Take(8) + 1; runs > 0; --runs) {
        const auto bits = static_cast<uint8_t>(input.Take(4) + 1);
        for (uint32_t values = input.Take(4) + 1; values > 0; --values) {
            lengths.push_back({static_cast<uint8_t>(lengths.size()), bits});
        }
    }
    return lengths;
}

void TDecodeTree::SortCodeLengths(std::vector<TCodeLength>& lengths) {
    std::sort(lengths.begin(), lengths.end(), [](TCodeLength a, TCodeLength b) {
        return a.bits != b.bits ? a.bits < b.bits : a.value < b.value;
    });
}

/// From the deepest level up, so that the last of the sorted values gets the code of all zeros.
bool TDecodeTree::MakeDecodeTree(const std::vector<TCodeLength>& sorted) {
    nodes_.assign(1, {});
    // Index 0 is kept for the root, because a first child of 0 marks a leaf.
    size_t unjoined = 1;
    auto next = sorted.rbegin();
    for (int bits = sorted.back().bits; bits > 0; --bits) {
        for (; next != sorted.rend() && next->bits == bits; ++next) nodes_.push_back({0, next->value});
        const size_t levelEnd = nodes_.size();
        if ((levelEnd - unjoined) % 2 != 0) return false;
        // Parents land behind levelEnd and so join the next level up. Lengths 1, 2, 2 put leaves
        // at 1 and 2, their parent at 3, the short leaf at 4 and the top at 5.
        for (; unjoined < levelEnd; unjoined += 2) {
            nodes_.push_back({static_cast<uint16_t>(unjoined), static_cast<uint16_t>(unjoined + 1)});
        }
    }
    nodes_.front() = nodes_.back();
    // More than one node left over means that some codes have no value.
    return nodes_.size() - unjoined == 1;
}

void TDecodeTree::MakeShortcuts() {
    for (uint32_t path = 0; path < shortcuts_.size(); ++path) {
        TShortcut reached = {0, 0};
        // A code longer than 8 bits stops at an inner node, from which DecodeTreeSymbol walks on.
        // A 1-bit code fills half the table.
        while (reached.bits < kShortcutBits && !nodes_[reached.node].IsLeaf()) {
            reached.node = nodes_[reached.node].Child(path >> reached.bits++ & 1);
        }
        shortcuts_[path] = reached;
    }
}
