#include "trainer/tree/window_fitting.h"

namespace {

constexpr size_t kSample = 600;
/// The densities at which a rectangle is tried: 0, 20 and so on.
constexpr int32_t kLevelStep = 20, kLevels = 100 / kLevelStep + 1;
constexpr int32_t kMinCellsPerSide = 10;

/// A window takes in this share of the cells' characters at each edge. To the sides, too little only leaves a
/// gap, while too much closes the columns of a neighbour; above and below there is seldom any other ink.
constexpr double kSideQuantile = 0.75, kEndQuantile = 0.85;
/// In heights of an x: the mapping rounds towards the cell's centre, and the window is only probed at points.
constexpr float kSideMargin = 0.05, kEndMargin = 0.05;

/// Windows summed with the weights that make their errors count in heights of an x.
struct TWindowSum {
    static TWindowSum Of(const TCellSample& sample) {
        TWindowSum sum{sample.window, sample.size * sample.size, 1};
        for (float& edge : sum.edges) edge *= sum.weight;
        return sum;
    }

    void Add(const TWindowSum& other, float sign = 1) {
        for (size_t i = 0; i < edges.size(); ++i) edges[i] += sign * other.edges[i];
        weight += sign * other.weight;
        count += sign * other.count;
    }

    /// The squared error that one mean window takes away.
    double Explained() const {
        double sum = 0;
        for (const double edge : edges) sum += edge * edge;
        return sum / weight;
    }

    TWindow edges{};
    float weight = 0, count = 0;
};

TSplit BestWindowSplit(const TCells& cells) {
    const size_t count = std::min(cells.size(), kSample);
    TWindowSum all;
    std::vector<std::array<TWindowSum, kLevels>> atLevel(kPoolRects);
    for (size_t i = 0; i < count; ++i) {
        const TCellSample& sample = *cells[i * cells.size() / count].sample;
        const TWindowSum one = TWindowSum::Of(sample);
        all.Add(one);
        for (int32_t rect = 0; rect < kPoolRects; ++rect)
            atLevel[rect][(sample.densities[rect] + kLevelStep - 1) / kLevelStep].Add(one);
    }
    TSplit best;
    for (int16_t rect = 0; rect < kPoolRects; ++rect) {
        TWindowSum passed, failed = all;
        for (int32_t level = 0; level < kLevels; ++level) {
            passed.Add(atLevel[rect][level]);
            failed.Add(atLevel[rect][level], -1);
            if (std::min(passed.count, failed.count) < kMinCellsPerSide) continue;
            const double gain =
                (passed.Explained() + failed.Explained() - all.Explained()) * cells.size() / count;
            if (gain > best.gain) best = {{{{rect, false}}, level * kLevelStep}, gain};
        }
    }
    return best;
}

template <class Value>
float Quantile(const TCells& cells, double share, Value value) {
    std::vector<float> values;
    for (const TCellRef& cell : cells) values.push_back(value(*cell.sample));
    const auto place = values.begin() + static_cast<ptrdiff_t>(share * (values.size() - 1) + 0.5);
    std::ranges::nth_element(values, place);
    return *place;
}

TWindow WindowOf(const TCells& cells) {
    TWindow window;
    for (size_t edge = 0; edge < window.size(); ++edge) {
        const bool side = edge < 2;
        const float outward = edge % 2 == 0 ? -1 : 1, margin = side ? kSideMargin : kEndMargin;
        window[edge] =
            outward * Quantile(cells, side ? kSideQuantile : kEndQuantile, [&](const TCellSample& sample) {
                return outward * sample.window[edge] + margin / sample.size;
            });
    }
    return window;
}

}  // namespace

void FitWindows(TDecisionGraph& graph, std::vector<TTwig> twigs, int32_t bytes) {
    for (const TTwig& twig : GrowGraph(graph, std::move(twigs), {BestWindowSplit, bytes})) {
        graph.nodes[twig.node].character = CharacterOf(twig.cells.front().label);
        graph.nodes[twig.node].window = WindowOf(twig.cells);
    }
}
