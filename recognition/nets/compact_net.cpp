/*
 * Walks a variant's tree from its root, at each node entering the nearest child within the node's
 * limit, and turns the leaf it ends on into a match. Where all children are indexed leaves, a
 * quick comparison of outlines replaces most engram matches; elsewhere the general search of the
 * base class does the work. Both must choose the same child.
 */
#include "recognition/nets/compact_net.h"

#include <cstdlib>

#include "recognition/glyphs/class_candidates.h"

namespace {

constexpr int32_t kLimitBelowLastFeature = 20;
constexpr int32_t kUsualLimit = 26;

// A reject engram counts as no match, just like a missing one.
int32_t LeafDistance(const TShortEngram* engram, const TCompactSample& sample) {
    return engram && engram->head.character != kRejectCharacter ? engram->Match(sample) : kNoMatch;
}

/// Two grids whose outlines differ by this much are at least `distance` apart: a cell of an outline is a
/// quarter of the sum of four cells, less at most 3/4 that truncation took.
constexpr int32_t HopelessOutlineDifference(int32_t distance) {
    // This is 48 for the sixteen cells. The 3 added below rounds the quotient up: if the product
    // is 101, a difference of 37 proves only 4 * 37 - 48 = 100, while 38 proves 104.
    constexpr int32_t kTruncation = 3 * std::tuple_size_v<TGrid4>;
    return (distance * kDifferencePerPercent + kTruncation + 3) / 4;
}

}  // namespace

int32_t TCompactAssocNet::MaxDistance(const TStandardNode& node) {
    return node.kind == kCompactLastFeature ? kLimitBelowLastFeature : kUsualLimit;
}

int32_t TCompactAssocNet::NodeDistance(const TStandardNode& node, const TCompactSample& sample) const {
    if (node.kind == kCompactLeaf) return LeafDistance(base_.engrams.Stored(node.data), sample);
    if (node.kind == kCompactDensity) return std::abs(sample.density - node.value);
    if (node.kind == kCompactAspect) return std::abs(sample.aspect - node.value);
    // Keeps the index below within the six features; kind 103 reads features[3].
    if (node.kind < kCompactFirstFeature || node.kind > kCompactLastFeature) return kNoMatch;
    return std::abs(sample.features[node.kind - kCompactFirstFeature] - node.value);
}

TCompactAssocNet::TStep TCompactAssocNet::NearestChild(const TStandardNode& node,
                                                       const TCompactSample& sample) const {
    const auto leaves = base_.LeavesOf(node.index);
    if (leaves.outlines.empty()) return TABSAssocNet::NearestChild(node, sample);

    // Most leaves are ruled out by their outline, without their engram being fetched.
    const TGrid4 outline = HalveGrid(sample.grid8);
    int32_t best = kNoIndex;
    // One above the largest distance allowed, since the tests are strict: with a maximum of 26, a
    // leaf at 26 is taken and one at 27 is not.
    int32_t limit = MaxDistance(node) + 1;
    int32_t hopeless = HopelessOutlineDifference(limit);
    for (size_t k = 0; k < leaves.outlines.size(); ++k) {
        if (GridDifference(leaves.outlines[k], outline) >= hopeless) [[likely]]
            continue;
        const int32_t distance = LeafDistance(leaves.engrams[k], sample);
        // A leaf that only equals the best so far is passed over, so the first in branch order
        // wins, as in the general search.
        if (distance >= limit) continue;
        best = static_cast<int32_t>(k);
        limit = distance;
        hopeless = HopelessOutlineDifference(limit);
    }
    if (best == kNoIndex) return {};
    return {Graph().NodePtr(Graph().BranchTarget(node.index, best)), limit};
}

TCompactMatch TCompactAssocNet::WalkVariant(const TCompactSample& sample, int32_t variant) const {
    if (!IsTrainedFont(variant)) return {};
    // Each step overwrites this, so the match reports the last step's distance and not a sum along
    // the path.
    int32_t distance = kNoMatch;
    const TStandardNode reached = WalkToLeaf(Graph().GetNode(base_.roots[variant]), sample,
                                             [&](const TStep& step) { distance = step.distance; });
    // The walk may stop at an inner node whose children are all too far away; that is no match.
    const TShortEngram* engram = reached.kind == kCompactLeaf ? base_.engrams.Stored(reached.data) : nullptr;
    if (!engram) return {};
    return {distance, engram->head.character, engram->head.hint, engram->head.code, reached.index, variant};
}

TCompactMatch TCompactAssocNet::WalkAnyVariant(const TCompactSample& sample) const {
    TCompactMatch best;
    for (int32_t variant = 0; variant < kFontClasses; ++variant) {
        const TCompactMatch match = WalkVariant(sample, variant);
        if (match.distance < best.distance) best = match;
    }
    return best;
}
