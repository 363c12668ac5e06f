// A graph of yes-or-no tests as the trainer sees it, and how it is grown.
//
// A plain tree halves its cells with every test and soon has too few to learn from. Here branches whose cells
// have much the same labels are joined again, so that one later test serves them all.
#pragma once

#include <optional>
#include <vector>

#include "trainer/tree/split_search.h"

struct TDecision {
    bool IsLeaf() const { return test.terms.empty(); }

    TInkTest test;
    /// Where the cells that pass and those that fail go.
    int32_t passed = -1, failed = -1;
    /// The node that stands for this one since the two were joined, or -1.
    int32_t joined = -1;
    /// What a leaf reads, and where it looks for that character's ink.
    char character = TTreeReading::kReject;
    TWindow window{};
};

/// A leaf with the cells that reach it.
struct TTwig {
    int32_t node;
    TCells cells;
    /// The best way to go on, once it has been searched for.
    std::optional<TSplit> split = {};
};

struct TDecisionGraph {
    int32_t AddLeaf() {
        nodes.emplace_back();
        return static_cast<int32_t>(nodes.size() - 1);
    }

    int32_t Resolve(int32_t node) const {
        while (nodes[node].joined >= 0) node = nodes[node].joined;
        return node;
    }

    /// Moves the second twig's cells into the first, whose node then stands for both.
    void Join(TTwig& kept, TTwig& dropped);

    std::vector<TDecision> nodes;
};

struct TGrowth {
    TSplit (*search)(const TCells&);
    /// What the new tests may take in the tree's files.
    int32_t bytes;
    /// Two twigs are joined when that loses less than this part of the bits that the latest splits gained.
    double joinLoss = 0;
};

/// Splits the twigs, round after round, always those that gain most for their bytes. Returns the new twigs.
std::vector<TTwig> GrowGraph(TDecisionGraph& graph, std::vector<TTwig> twigs, const TGrowth& growth);
