#include "trainer/tree/decision_graph.h"

#include "trainer/parallel.h"

namespace {

/// Each round splits one twig in this many.
constexpr size_t kTwigsPerSplit = 8, kMinSplitsPerRound = 8;

struct TLabelCount {
    TLabel label;
    int64_t count;
};

/// A twig with its labels counted.
struct TCountedTwig {
    explicit TCountedTwig(TTwig& counted) : twig(&counted) {
        ForEachStretch(twig->cells, std::identity(), [&](TCellSpan alike) {
            counts.push_back({alike.front().label, std::ssize(alike)});
        });
    }

    TTwig* twig;
    std::vector<TLabelCount> counts;
};

/// The bits about the labels that are lost when it is no longer known which of the two a cell reached.
double JoinLoss(const TCountedTwig& a, const TCountedTwig& b) {
    double loss = SplitBits(a.twig->cells.size(), a.twig->cells.size() + b.twig->cells.size());
    auto other = b.counts.begin();
    for (const auto [label, count] : a.counts) {
        while (other != b.counts.end() && other->label < label) ++other;
        if (other == b.counts.end()) break;
        if (other->label == label) loss -= SplitBits(count, count + other->count);
    }
    return loss;
}

/// Each new twig, which has no split yet, joins the one that it resembles most. Returns how many did.
int32_t JoinWithin(TDecisionGraph& graph, std::vector<TCountedTwig>& family, double maxLoss) {
    int32_t joins = 0;
    for (TCountedTwig& newcomer : family) {
        if (newcomer.twig->split || newcomer.twig->cells.empty()) continue;
        TCountedTwig* nearest = nullptr;
        double least = maxLoss;
        for (TCountedTwig& other : family) {
            if (&other == &newcomer || other.twig->cells.empty()) continue;
            if (const double loss = JoinLoss(newcomer, other); loss < least) {
                least = loss;
                nearest = &other;
            }
        }
        if (!nearest) continue;
        graph.Join(*nearest->twig, *newcomer.twig);
        *nearest = TCountedTwig(*nearest->twig);
        ++joins;
    }
    return joins;
}

/// Only twigs whose commonest label is of the same character are compared.
void JoinAlike(TDecisionGraph& graph, std::vector<TTwig>& twigs, double maxLoss) {
    std::vector<std::vector<TCountedTwig>> families(256);
    for (TTwig& twig : twigs) {
        TCountedTwig counted(twig);
        const TLabel commonest = std::ranges::max(counted.counts, {}, &TLabelCount::count).label;
        families[CharacterOf(commonest)].push_back(std::move(counted));
    }
    InParallel(families.size(), [&](size_t i) { return JoinWithin(graph, families[i], maxLoss); });
    std::erase_if(twigs, [](const TTwig& twig) { return twig.cells.empty(); });
}

/// Gives every twig its split, and puts the best first.
void Rank(std::vector<TTwig>& twigs, const TGrowth& growth) {
    std::ranges::stable_sort(twigs, std::greater(), [](const TTwig& twig) { return twig.cells.size(); });
    std::vector<TSplit> splits = InParallel(twigs.size(), [&](size_t i) {
        return twigs[i].split ? *twigs[i].split : growth.search(twigs[i].cells);
    });
    for (size_t i = 0; i < twigs.size(); ++i) twigs[i].split = std::move(splits[i]);
    std::ranges::stable_sort(twigs, std::greater(),
                             [](const TTwig& twig) { return twig.split->GainPerByte(); });
}

/// How many of the ranked twigs this round splits. Their bytes are taken off.
size_t RoundSize(const std::vector<TTwig>& twigs, int32_t& bytesLeft) {
    const size_t most = std::min(twigs.size(), std::max(kMinSplitsPerRound, twigs.size() / kTwigsPerSplit));
    size_t count = 0;
    while (count < most && bytesLeft > 0 && twigs[count].split->gain > 0)
        bytesLeft -= twigs[count++].split->test.FileBytes();
    return count;
}

void SplitFirst(TDecisionGraph& graph, std::vector<TTwig>& twigs, size_t count) {
    auto parts = InParallel(count, [&](size_t i) { return Divide(twigs[i].cells, twigs[i].split->test); });
    for (size_t i = 0; i < count; ++i) {
        const int32_t passed = graph.AddLeaf(), failed = graph.AddLeaf();
        graph.nodes[twigs[i].node] = {twigs[i].split->test, passed, failed};
        twigs[i] = {passed, std::move(parts[i].first)};
        twigs.push_back({failed, std::move(parts[i].second)});
    }
}

}  // namespace

void TDecisionGraph::Join(TTwig& kept, TTwig& dropped) {
    TCells both(kept.cells.size() + dropped.cells.size());
    std::ranges::merge(kept.cells, dropped.cells, both.begin(), {}, &TCellRef::label, &TCellRef::label);
    kept = {kept.node, std::move(both)};
    dropped.cells = TCells();
    nodes[dropped.node].joined = kept.node;
}

std::vector<TTwig> GrowGraph(TDecisionGraph& graph, std::vector<TTwig> twigs, const TGrowth& growth) {
    for (int32_t bytesLeft = growth.bytes; bytesLeft > 0;) {
        Rank(twigs, growth);
        const size_t count = RoundSize(twigs, bytesLeft);
        if (count == 0) break;
        const double weakestGain = twigs[count - 1].split->gain;
        SplitFirst(graph, twigs, count);
        if (growth.joinLoss > 0) JoinAlike(graph, twigs, growth.joinLoss * weakestGain);
    }
    return twigs;
}
