// The graph of a knowledge base: a list of nodes and a list of branches from parents to children.
//
// A node's index is its position. The branches of one node lie together, in the order in which its children
// are tried, and its `first` and `last` bound them. There is no cycle; Load refuses files that break any of
// this.
#pragma once

#include <vector>

#include "recognition/nets/base_files.h"
#include "recognition/nets/net_records.h"

/// `Node` has the fields index, first and last, and is the empty node as constructed.
template <class Node>
class TLongIndexedNetDataBase {
public:
    int32_t NodeCount() const { return nodes_.StoredCount(); }
    int32_t BranchCount() const { return branches_.StoredCount(); }

    /// Null when there is none. A record keeps its address while the net grows.
    const Node* NodePtr(int32_t index) const { return nodes_.Stored(index); }
    Node* NodePtr(int32_t index) { return nodes_.Stored(index); }
    const TStandardBranch* BranchPtr(int32_t position) const { return branches_.Stored(position); }

    /// The empty record when there is none.
    Node GetNode(int32_t index) const { return OrEmpty(NodePtr(index)); }
    TStandardBranch GetBranch(int32_t position) const { return OrEmpty(BranchPtr(position)); }

    /// -1 when there is no such node.
    int32_t ChildCount(int32_t index) const {
        const Node* node = NodePtr(index);
        if (!node) return -1;
        return HasBranches(*node) ? node->last - node->first + 1 : 0;
    }
    int32_t ChildCountOf(const Node& node) const { return std::max(ChildCount(node.index), 0); }

    /// The node's k-th child, or kNoIndex.
    int32_t BranchTarget(int32_t index, int32_t k) const {
        if (k < 0 || k >= ChildCount(index)) return kNoIndex;
        const TStandardBranch branch = GetBranch(NodePtr(index)->first + k);
        return branch.source == index ? branch.target : kNoIndex;
    }

    /// The child at the end of a branch that exists.
    const Node& ChildAt(int32_t position) const { return *nodes_.Stored(branches_.Stored(position)->target); }

    /// The positions of a node's branches, end exclusive; none for a node that is not there.
    struct TBranchRange {
        int32_t begin = 0, end = 0;
    };
    TBranchRange BranchesOf(int32_t index) const {
        const Node* node = NodePtr(index);
        // A net whose branch file is missing keeps the ranges of its nodes.
        if (!node || !HasBranches(*node) || node->last >= BranchCount()) return {};
        return {node->first, node->last + 1};
    }

    // Building. A new branch moves only those that were added after its parent's last one, so a net that is
    // built depth first or breadth first takes linear time. The caller must not close a cycle.

    /// Appends the node as the parent's last child, or as a root when there is no such parent. Returns its
    /// index, or kNoIndex when memory has run out.
    int32_t AddNode(int32_t parent, Node node) {
        node.index = NodeCount();
        node.first = node.last = kNoIndex;
        if (!StoreNode(node.index, node)) return kNoIndex;
        AddBranch(parent, node.index);
        return node.index;
    }

    /// False, and nothing changes, when either node is missing.
    bool AddBranch(int32_t source, int32_t target) {
        if (!NodePtr(source) || !NodePtr(target)) return false;
        const TBranchRange group = BranchesOf(source);
        const bool isFirst = group.begin == group.end;
        const int32_t position = isFirst ? BranchCount() : group.end;
        if (!InsertBranch(position, {source, target})) return false;
        Node& parent = *NodePtr(source);
        if (isFirst) parent.first = position;
        parent.last = position;
        return RebuildBranchRanges(position + 1);
    }

    /// AddBranch that also refreshes the caller's copy of the parent. Returns the child's index, or kNoIndex.
    int32_t LinkChild(Node& parent, const Node& child) {
        if (!AddBranch(parent.index, child.index)) return kNoIndex;
        parent = GetNode(parent.index);
        return child.index;
    }

    /// Raw writes, which grow the list as needed and leave the invariants to the caller.
    bool StoreNode(int32_t index, const Node& node) { return Store(nodes_, index, node); }
    bool StoreBranch(int32_t position, TStandardBranch branch) { return Store(branches_, position, branch); }

    /// Does nothing for a position outside 0..BranchCount().
    bool InsertBranch(int32_t position, TStandardBranch branch) {
        if (position < 0 || position > BranchCount()) return false;
        for (int32_t i = BranchCount(); i > position; --i) {
            if (!StoreBranch(i, GetBranch(i - 1))) return false;
        }
        return StoreBranch(position, branch);
    }

    /// Sets first and last of every node whose branches lie at or behind `from`, the start of a group.
    bool RebuildBranchRanges(int32_t from = 0) {
        const Node* previous = nullptr;
        for (int32_t position = from; position < BranchCount(); ++position) {
            Node* node = NodePtr(GetBranch(position).source);
            if (!node) return false;
            if (node != previous) node->first = position;
            node->last = position;
            previous = node;
        }
        return true;
    }

    /// After a failure the net has no branches, so every walk stays where it starts.
    ErrorWord Load(std::string_view dataPath, std::string_view nodeExtension,
                   std::string_view branchExtension) {
        const ErrorWord error = FirstError(
            [&] { return LoadList(nodes_, dataPath, nodeExtension); },
            [&] { return LoadList(branches_, dataPath, branchExtension); },
            [&] { return IsWellFormed() && IsAcyclic() ? ErrorWord::None : ErrorWord::Inconsistent; });
        if (error != ErrorWord::None) branches_.Reset();
        if (error == ErrorWord::Inconsistent) nodes_.Reset();
        return error;
    }

    ErrorWord SaveAs(std::string_view dataPath, std::string_view nodeExtension,
                     std::string_view branchExtension) {
        return FirstError([&] { return SaveList(nodes_, dataPath, nodeExtension); },
                          [&] { return SaveList(branches_, dataPath, branchExtension); });
    }

private:
    static bool HasBranches(const Node& node) { return node.first >= 0 && node.last >= node.first; }

    template <class T>
    static T OrEmpty(const T* record) {
        return record ? *record : T{};
    }

    template <class T>
    static bool Store(TDataSet<T>& list, int32_t position, const T& value) {
        T* record = list.GrowTo(position);
        if (record) *record = value;
        return record != nullptr;
    }

    /// An empty list stands for a missing file, which contradicts nothing.
    bool IsWellFormed() const {
        int32_t branchesInRanges = 0;
        for (int32_t index = 0; index < NodeCount(); ++index) {
            const Node& node = *NodePtr(index);
            if (node.index != index || node.last == INT32_MAX) return false;
            const TBranchRange group = BranchesOf(index);
            if (BranchCount() != 0 && HasBranches(node) && group.begin == group.end) return false;
            for (int32_t position = group.begin; position < group.end; ++position, ++branchesInRanges) {
                const TStandardBranch& branch = *BranchPtr(position);
                if (branch.source != index || branch.target < 0 || branch.target >= NodeCount()) return false;
            }
        }
        return NodeCount() == 0 || branchesInRanges == BranchCount();
    }

    /// Takes away nodes without a parent until none is left; what a cycle holds never gets its turn.
    bool IsAcyclic() const {
        // The usual case needs no search: every child was added after its parent.
        const auto leadsOn = [](const TStandardBranch& branch) { return branch.target > branch.source; };
        if (NodeCount() == 0 || std::all_of(branches_.begin(), branches_.end(), leadsOn)) return true;

        std::vector<int32_t> parents(NodeCount());
        for (const TStandardBranch& branch : branches_.InStorageOrder()) ++parents[branch.target];
        std::vector<int32_t> freed;
        freed.reserve(parents.size());
        for (int32_t index = 0; index < NodeCount(); ++index) {
            if (parents[index] == 0) freed.push_back(index);
        }
        for (size_t i = 0; i < freed.size(); ++i) {
            const TBranchRange group = BranchesOf(freed[i]);
            for (int32_t position = group.begin; position < group.end; ++position) {
                const int32_t child = BranchPtr(position)->target;
                if (--parents[child] == 0) freed.push_back(child);
            }
        }
        return freed.size() == parents.size();
    }

    TAllocatedFile<Node> nodes_;
    TStandardBranchList branches_;
};

using TStandardLongIndexedNet = TLongIndexedNetDataBase<TStandardNode>;
