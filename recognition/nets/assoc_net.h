// The associative walk of all the nets: from a node to its nearest child, for as long as one is near enough.
// It never backs up.
#pragma once

#include "recognition/nets/indexed_net.h"

/// `Net` derives from this class and supplies NodeDistance(node, sample) and MaxDistance(node), the largest
/// distance at which a child of that node is entered. It may replace NearestChild by a faster equal.
///
/// A net is a cheap view of a knowledge base, which must outlive it.
template <class Net, class Node>
class TABSAssocNet {
public:
    struct TStep {
        const Node* child = nullptr;  ///< Null: no move.
        int32_t distance = kNoMatch;
    };

    /// Of children that are equally near, the first in branch order.
    template <class Sample>
    TStep NearestChild(const Node& node, const Sample& sample) const {
        TStep best{nullptr, Self().MaxDistance(node) + 1};
        const auto branches = graph_.BranchesOf(node.index);
        for (int32_t position = branches.begin; position < branches.end && best.distance > 0; ++position) {
            const Node& child = graph_.ChildAt(position);
            const int32_t distance = Self().NodeDistance(child, sample);
            if (distance < best.distance) best = {&child, distance};
        }
        return best;
    }

    /// The node at which the walk ends. `visit` is told of each step.
    template <class Sample, class Visitor>
    Node WalkToLeaf(const Node& start, const Sample& sample, const Visitor& visit) const {
        for (const Node* node = &start;;) {
            const TStep step = Self().NearestChild(*node, sample);
            if (!step.child) return *node;
            visit(step);
            node = step.child;
        }
    }

    template <class Sample>
    Node WalkToLeaf(const Node& start, const Sample& sample) const {
        return WalkToLeaf(start, sample, [](const TStep&) {});
    }

protected:
    explicit TABSAssocNet(const TLongIndexedNetDataBase<Node>& graph) : graph_(graph) {}

    const TLongIndexedNetDataBase<Node>& Graph() const { return graph_; }

private:
    const Net& Self() const { return static_cast<const Net&>(*this); }

    const TLongIndexedNetDataBase<Node>& graph_;
};

template <class Net>
using TStandardAssocNet = TABSAssocNet<Net, TStandardNode>;
