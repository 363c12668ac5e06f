// TDecodeTree: one code tree of an imploded payload.
#pragma once

#include <array>

#include "compress/decode/decoder_input.h"

class TDecodeTree {
public:
    /// Reads the description of a tree. False unless it gives a complete code to exactly `size` values.
    [[nodiscard]] bool BuildDecodeTree(TDecoderInput& input, size_t size);

    uint8_t DecodeTreeSymbol(TDecoderInput& input) const {
        const TShortcut shortcut = shortcuts_[input.Peek(kShortcutBits)];
        input.Drop(shortcut.bits);
        TNode node = nodes_[shortcut.node];
        while (!node.IsLeaf()) node = nodes_[node.Child(input.Take(1))];
        return static_cast<uint8_t>(node.second);
    }

private:
    struct TCodeLength {
        uint8_t value, bits;
    };

    /// The children for a 0 and a 1 bit, or 0 and a value. Node 0 is the root, and so nobody's child.
    struct TNode {
        uint16_t first, second;

        bool IsLeaf() const { return first == 0; }
        uint16_t Child(uint32_t bit) const { return bit ? second : first; }
    };

    /// Where the next kShortcutBits bits lead from the root, and how many of them it takes to get there.
    struct TShortcut {
        uint16_t node, bits;
    };
    static constexpr int kShortcutBits = 8;

    static std::vector<TCodeLength> ReadCompressedLengths(TDecoderInput& input);
    static void SortCodeLengths(std::vector<TCodeLength>& lengths);
    bool MakeDecodeTree(const std::vector<TCodeLength>& sorted);
    void MakeShortcuts();

    std::vector<TNode> nodes_;
    std::array<TShortcut, 1 << kShortcutBits> shortcuts_ = {};
};
