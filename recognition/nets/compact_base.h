// The knowledge base of the compact-pattern net: for each font variant a tree of feature values, whose leaves
// name engrams. The levels may come in any order, and several leaves may name one engram.
#pragma once

#include "recognition/glyphs/font_classes.h"
#include "recognition/nets/indexed_net.h"
#include "recognition/nets/short_engram.h"

enum CompactNodeKind : uint16_t {
    kCompactRoot = 0,
    kCompactDensity = 1,
    kCompactAspect = 2,
    kCompactFirstFeature = 100,  ///< Feature k has the kind 100 + k.
    kCompactLastFeature = 105,
    kCompactLeaf = 200,  ///< Its data is the position of its engram.
};

class TCompactAssocDataBase {
public:
    std::array<int32_t, kFontClasses> roots;  ///< ".0cp"
    TStandardLongIndexedNet graph;            ///< ".1cp" and ".2cp"
    TShortEngramList engrams;                 ///< ".3cp"

    TCompactAssocDataBase() { InitHeader(); }

    /// No variant has a net.
    void InitHeader() { roots.fill(kNoIndex); }

    /// Appends the engram and a leaf for it. Returns the leaf's index, or kNoIndex when memory has run out.
    int32_t AddLeaf(int32_t parent, const TShortEngram& engram);

    /// Stops at the first file that fails. A missing file is skipped.
    ErrorWord Load(std::string_view dataPath);
    ErrorWord SaveAs(std::string_view dataPath);

    /// Makes walks several times faster, with the same results, until the next branch is added. Load does it;
    /// whoever then changes a node, or an engram's grid, must do it again.
    void IndexLeaves();

    /// The leaves below one node, in branch order.
    struct TLeaves {
        std::span<const TGrid4> outlines;  ///< HalveGrid of each engram.
        const TShortEngram* const* engrams = nullptr;
    };
    /// None unless the leaves are indexed and every child of the node is a leaf with an engram.
    TLeaves LeavesOf(int32_t index) const;

private:
    // By branch position.
    std::vector<TGrid4> outlines_;
    std::vector<const TShortEngram*> leafEngrams_;
    // By node index.
    std::vector<bool> hasOnlyLeaves_;
};
