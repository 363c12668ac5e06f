// The graph of a knowledge base: a list of nodes and a list of branches from parents to children.
//
// A node's index is its position. The branches of one node lie together, in the order in which its children
// are tried, and its `first` and `last` bound them. There is no cycle; Load refuses files that break any of
// this.
#pragma once

#include "recognition/nets/base_files.h"
#include "recognition/nets/branch_ranges.h"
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
    int32_t ChildCount(int32_t index) const { return Ranges().ChildCount(index); }
    int32_t ChildCountOf(const Node& node) const { return std::max(ChildCount(node.index), 0); }

    /// The node's k-th child, or kNoIndex.
    int32_t BranchTarget(int32_t index, int32_t k) const { return Ranges().BranchTarget(index, k); }

    /// The child at the end of a branch that exists.
    const Node& ChildAt(int32_t position) const { return *nodes_.Stored(branches_.Stored(position)->target); }

    /// None for a node that is not there.
    TBranchSpan BranchesOf(int32_t index) const { return Ranges().BranchesOf(index); }

    // Building: the caller must not close a cycle.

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
    bool AddBranch(int32_t source, int32_t target) { return Ranges().AddBranch(source, target); }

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
        return Ranges().InsertBranch(position, branch);
    }

    /// Sets first and last of every node whose branches lie at or behind `from`, the start of a group.
    bool RebuildBranchRanges(int32_t from = 0) { return Ranges().RebuildBranchRanges(from); }

    /// After a failure the net has no branches, so every walk stays where it starts.
    ErrorWord Load(std::string_view dataPath, std::string_view nodeExtension,
                   std::string_view branchExtension) {
        const ErrorWord error = FirstError(
            [&] { return LoadList(nodes_, dataPath, nodeExtension); },
            [&] { return LoadList(branches_, dataPath, branchExtension); },
            [&] { return IsAtItsIndex() && Ranges().IsSound() ? ErrorWord::None : ErrorWord::Inconsistent; });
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
    TBranchRanges<TAllocatedFile<Node>, TStandardBranchList> Ranges() { return {nodes_, branches_}; }
    TBranchRanges<const TAllocatedFile<Node>, const TStandardBranchList> Ranges() const {
        return {nodes_, branches_};
    }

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

    bool IsAtItsIndex() const {
        for (int32_t index = 0; index < NodeCount(); ++index) {
            if (NodePtr(index)->index != index) return false;
        }
        return true;
    }

    TAllocatedFile<Node> nodes_;
    TStandardBranchList branches_;
};

using TStandardLongIndexedNet = TLongIndexedNetDataBase<TStandardNode>;
