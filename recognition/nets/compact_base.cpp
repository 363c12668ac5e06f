/*
 * Fills and saves the roots, graph and engrams, and derives an index that lets a search compare
 * small outlines before full engrams. Loading builds the index last, and LeavesOf hands out slices
 * of it by branch position. The index points into the engram list and is used only while its
 * length equals the branch count.
 */
#include "recognition/nets/compact_base.h"

namespace {

constexpr std::string_view kRootFile = ".0cp";
constexpr std::string_view kNodeFile = ".1cp";
constexpr std::string_view kBranchFile = ".2cp";
constexpr std::string_view kEngramFile = ".3cp";

}  // namespace

int32_t TCompactAssocDataBase::AddLeaf(int32_t parent, const TShortEngram& engram) {
    if (!engrams.Append(engram)) return kNoIndex;
    return graph.AddNode(parent, MakeNode(kCompactLeaf, 0, engrams.Count() - 1));
}

ErrorWord TCompactAssocDataBase::Load(std::string_view dataPath) {
    const ErrorWord error = FirstError([&] { return LoadTable(WritableBytesOf(roots), dataPath, kRootFile); },
                                       [&] { return graph.Load(dataPath, kNodeFile, kBranchFile); },
                                       [&] { return LoadList(engrams, dataPath, kEngramFile); });
    // Runs after a failed step too, so that the index fits whatever the graph now holds.
    IndexLeaves();
    return error;
}

ErrorWord TCompactAssocDataBase::SaveAs(std::string_view dataPath) {
    return FirstError([&] { return SaveTable(BytesOf(roots), dataPath, kRootFile); },
                      [&] { return graph.SaveAs(dataPath, kNodeFile, kBranchFile); },
                      [&] { return SaveList(engrams, dataPath, kEngramFile); });
}

void TCompactAssocDataBase::IndexLeaves() {
    outlines_.resize(graph.BranchCount());
    leafEngrams_.resize(graph.BranchCount());
    hasOnlyLeaves_.assign(graph.NodeCount(), true);
    for (int32_t position = 0; position < graph.BranchCount(); ++position) {
        const TStandardBranch& branch = *graph.BranchPtr(position);
        if (!graph.NodePtr(branch.source)) continue;
        const TStandardNode& child = graph.ChildAt(position);
        const TShortEngram* engram = child.kind == kCompactLeaf ? engrams.Stored(child.data) : nullptr;
        leafEngrams_[position] = engram;
        if (engram) {
            outlines_[position] = HalveGrid(engram->grid);
        } else {
            // One inner child, or a leaf without an engram, sends the whole node to the general
            // search.
            hasOnlyLeaves_[branch.source] = false;
        }
    }
}

TCompactAssocDataBase::TLeaves TCompactAssocDataBase::LeavesOf(int32_t index) const {
    const auto branches = graph.BranchesOf(index);
    const bool isIndexed = std::ssize(outlines_) == graph.BranchCount();
    // A missing node has no branches, so the test before it keeps hasOnlyLeaves_ from being read
    // out of range.
    if (!isIndexed || branches.begin == branches.end || !hasOnlyLeaves_[index]) return {};
    // Element k of both is the k-th child: branches 5 to 7 give outlines 5, 6 and 7.
    return {std::span(outlines_).subspan(branches.begin, branches.end - branches.begin),
            &leafEngrams_[branches.begin]};
}
