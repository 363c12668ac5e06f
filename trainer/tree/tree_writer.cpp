// A decision becomes two children: its test, and one that always has the greatest mismatch that the walk
// accepts, and so is entered just when the test fails.
#include "trainer/tree/tree_writer.h"

#include <cmath>
#include <cstdio>

#include "recognition/glyphs/font_classes.h"
#include "recognition/tree/node_tests.h"

namespace {

using TVertices = std::vector<int32_t>;

// The box of a character is found by a lattice of points that expect ink, stretched over its window by the
// header's frame. Points that are sure to find paper keep the share of misses down to what the walk accepts.
// With two Fibonacci numbers, no two points share a row or a column and none lie close together.
constexpr int32_t kLatticePoints = 610, kLatticeStride = 233;
constexpr int32_t kLatticeSide = 256, kLatticeOrigin = 8192;
constexpr TestPoint kSurePoint = {{kLatticeOrigin, kLatticeOrigin - 8 * kLatticeSide}, 0};

/// Spreads 0 to count - 1 over the lattice's side, densest at its ends, where the character's edges are.
int16_t LatticeCoordinate(int32_t i) {
    const double even = i / (kLatticePoints - 1.0);
    return static_cast<int16_t>(kLatticeOrigin + std::lround(kLatticeSide * even * even * (3 - 2 * even)));
}

/// The centre and the unit of a frame's axis in which the lattice reaches from `low` to `high`.
std::pair<uint16_t, uint16_t> LatticeAxis(double low, double high) {
    constexpr double kNarrowest = 0.1;
    const double unit = kLatticeSide / std::max(high - low, kNarrowest);
    return {static_cast<uint16_t>(std::lround(kLatticeOrigin - low * unit)),
            static_cast<uint16_t>(std::lround(unit))};
}

class TWriter {
public:
    TWriter(const TDecisionGraph& graph, const TRectPool& pool, TOCRTree& tree)
        : graph_(graph), pool_(pool), tree_(tree), nodes_(graph.nodes.size()) {
        AddLattice();
    }

    void Write(const TEntrances& entrances) {
        for (const auto& [kind, node] : entrances) {
            THandleData note;
            std::snprintf(note.name, sizeof note.name, "cells of kind %d", static_cast<int>(kind));
            tree_.handleData.Append(note);
            const int32_t subRoot = AddVertex(kind, tree_.handleData.Count() - 1, Children(Shortcut(node)));
            const int32_t root = AddVertex(TreeNodeKind::Root, -1, {subRoot});
            for (int32_t row = 0; row < kFontClasses; ++row) tree_.SetRoot(row, kind, root);
        }
        tree_.RebuildVertexRanges();
    }

private:
    struct TWritten {
        int32_t shortcut = -1;
        /// The children that carry on from this node of the graph.
        std::optional<TVertices> children;
        /// The vertex that leads to them from every test that fails.
        int32_t otherwise = kNoVertex;
    };

    /// The node to which this one leads without asking anything that matters.
    int32_t Shortcut(int32_t node) {
        node = graph_.Resolve(node);
        int32_t& shortcut = nodes_[node].shortcut;
        if (shortcut >= 0) return shortcut;
        const TDecision& decision = graph_.nodes[node];
        const bool idle = !decision.IsLeaf() && Shortcut(decision.passed) == Shortcut(decision.failed);
        return shortcut = idle ? Shortcut(decision.passed) : node;
    }

    const TVertices& Children(int32_t node) {
        std::optional<TVertices>& children = nodes_[node].children;
        if (children) return *children;
        const TDecision& decision = graph_.nodes[node];
        if (decision.IsLeaf()) {
            const bool reads = decision.character != TTreeReading::kReject;
            return children.emplace(reads ? TVertices{AddReading(decision)} : TVertices{});
        }
        const int32_t header = AddHeader(decision.test.Records(pool_));
        TVertices list = {AddVertex(TreeNodeKind::RectDensity, header, Children(Shortcut(decision.passed)))};
        const int32_t failed = Shortcut(decision.failed);
        if (!Children(failed).empty()) list.push_back(Otherwise(failed));
        return children.emplace(std::move(list));
    }

    int32_t Otherwise(int32_t node) {
        int32_t& vertex = nodes_[node].otherwise;
        if (vertex == kNoVertex)
            vertex = AddVertex(TreeNodeKind::RectDensity, otherwiseHeader_, Children(node));
        return vertex;
    }

    int32_t AddVertex(TreeNodeKind kind, int32_t header, const TVertices& children, char character = ' ') {
        const int32_t vertex = tree_.AddNode({kind, kNoVertex, header, {character}})->vertex;
        for (const int32_t child : children) tree_.branches.Append({vertex, child});
        return vertex;
    }

    int32_t AddHeader(const std::vector<TestRect>& rects) {
        const int32_t first = tree_.testRects.Count();
        for (const TestRect& rect : rects) tree_.testRects.Append(rect);
        tree_.testHeaders.Append({first, tree_.testRects.Count() - 1, kPoolFrame});
        return tree_.testHeaders.Count() - 1;
    }

    /// All passes share one lattice, the only points in the tree.
    void AddLattice() {
        TTestPointList& points = tree_.testPoints;
        if (points.Count() != 0) return;
        for (int32_t i = 0; i < kLatticePoints; ++i)
            points.Append(
                {{LatticeCoordinate(i), LatticeCoordinate(i * kLatticeStride % kLatticePoints)}, 1});
        while (kLatticePoints * 100 / points.Count() > kMaxMismatch) points.Append(kSurePoint);
    }

    int32_t AddReading(const TDecision& leaf) {
        const auto [left, right, top, bottom] = leaf.window;
        const auto [centreX, scale] = LatticeAxis(left, right);
        const auto [centreY, height] = LatticeAxis(top, bottom);
        tree_.testHeaders.Append(
            {0, tree_.testPoints.Count() - 1, {0, 0, 0, 0, centreX, centreY, height, scale}});
        return AddVertex(TreeNodeKind::Points, tree_.testHeaders.Count() - 1, {}, leaf.character);
    }

    const TDecisionGraph& graph_;
    const TRectPool& pool_;
    TOCRTree& tree_;
    std::vector<TWritten> nodes_;
    const int32_t otherwiseHeader_ = AddHeader({{kEmptyRect, 2 * kMaxMismatch}});
};

}  // namespace

void WriteGraph(const TDecisionGraph& graph, const TEntrances& entrances, const TRectPool& pool,
                TOCRTree& tree) {
    TWriter(graph, pool, tree).Write(entrances);
}
