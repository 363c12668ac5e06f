// A graph with one payload record for each vertex. The record's member `vertex` is its own position.
#pragma once

#include <bit>

#include "recognition/tree/virtual_net.h"

template <PlainRecord Node>
class TAbsNet : public TVirtualNet {
public:
    void Clear() override {
        TVirtualNet::Clear();
        nodes.Reset();
    }

    /// The graph, then ".t02".
    ErrorWord Load(const std::string& dataPath) override {
        const ErrorWord error = TVirtualNet::Load(dataPath);
        if (error != ErrorWord::None) return error;
        nodes.Open(ChangeExtension(dataPath, ".t02"));
        return nodes.Error();
    }

    ErrorWord SaveAs(const std::string& dataPath) override {
        return SaveList(nodes, dataPath, ".t02", TVirtualNet::SaveAs(dataPath));
    }

    /// Gives the node a new vertex and stores it. Null when a list cannot grow.
    Node* AddNode(Node node) {
        node.vertex = vertices.StoredCount();
        Node* stored = AddVertex() ? nodes.GrowTo(node.vertex) : nullptr;
        if (stored) *stored = node;
        return stored;
    }

    /// The new vertex, or kNoVertex.
    int32_t AddChild(int32_t parent, const Node& node) {
        const Node* child = AddNode(node);
        if (!child) return kNoVertex;
        AddBranch(parent, child->vertex);
        return child->vertex;
    }

    /// Null outside the node list.
    const Node* NodeAt(int32_t vertex) const { return nodes.Stored(vertex); }

    /// An empty node for a vertex that does not exist; all zeros for one that has no record.
    Node GetNode(int32_t vertex) const {
        if (vertex < 0 || vertex >= vertices.StoredCount()) return {};
        const Node* node = NodeAt(vertex);
        return node ? *node : std::bit_cast<Node>(std::array<uint8_t, sizeof(Node)>{});
    }

    /// Child k, and k moves on. After the last child: the node itself, and k is -1.
    Node NextChild(const Node& node, int32_t& k) const {
        const int32_t child = ChildOf(node.vertex, k);
        k = child == kNoVertex ? -1 : k + 1;
        return child == kNoVertex ? node : GetNode(child);
    }

    using TVirtualNet::ChildCount;
    int32_t ChildCount(const Node& node) const {
        return node.vertex == kNoVertex ? 0 : ChildCount(node.vertex);
    }

    int32_t ChildCountAt(int32_t vertex) const {
        const Node* node = NodeAt(vertex);
        return node ? ChildCount(*node) : 0;
    }

    TAllocatedFile<Node> nodes;
};
