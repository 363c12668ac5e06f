/*
 * Turns a small glyph's box and ink into four percentages and walks them down the tree of its
 * vertical class, through top, bottom and width to density, where the leaf gives the mark flags.
 * Teaching takes the same walk, adds the nodes that are lacking and then ORs in the sample's mark.
 * Roots have to exist before samples are taught, since the walk starts from one.
 */
#include "recognition/nets/punctuation_net.h"

#include <cstdlib>

namespace {

/// In the order of their flags.
constexpr std::string_view kMarks = ".,\"-+";

constexpr int32_t kTeachingOrder[] = {0, 2, 1, 4, 3};

std::optional<int32_t> FeatureOfKind(uint16_t kind, const TRestFeatures& features) {
    switch (kind) {
        case kContextTop: return features.top;
        case kContextBottom: return features.bottom;
        case kContextWidth: return features.width;
        case kContextDensity: return features.density;
        default: return std::nullopt;
    }
}

int32_t Percent(int64_t part, int64_t whole) {
    return whole != 0 ? static_cast<int32_t>(100 * part / whole) : 0;
}

}  // namespace

// The position in `kMarks` is the bit number, so that string must stay in step with `PunctFlag`:
// '"' is at 2 and gives 4.
uint32_t PunctFlagOf(char mark) {
    const size_t bit = kMarks.find(mark);
    return bit == std::string_view::npos ? 0 : 1u << bit;
}

bool HasPunctFlag(uint32_t flags, char mark) {
    return (flags & PunctFlagOf(mark)) != 0;
}

std::string PunctFlagsText(uint32_t flags) {
    std::string text;
    for (const char mark : kMarks) {
        if (!HasPunctFlag(flags, mark)) continue;
        text += mark;
        if (mark != kMarks.back()) text += ' ';
    }
    return text;
}

// A letter from 100 to 140 and a glyph box 8 wide from 132 to 140 with 48 pixels give top -80,
// bottom 0, width 20 and density 75. Quotients are cut toward zero.
TRestFeatures MakeRestFeatures(int32_t referenceTop, int32_t referenceBottom, int32_t left, int32_t top,
                               int32_t right, int32_t bottom, int32_t pixels) {
    const int32_t height = referenceBottom - referenceTop;
    if (height <= 0) return {};
    return {.top = Percent(referenceTop - top, height),
            .bottom = Percent(referenceBottom - bottom, height),
            .width = Percent(right - left, height),
            .density = Percent(pixels, int64_t{bottom - top} * (right - left))};
}

// A root has no feature, so it gets `kNoMatch`, far beyond `MaxDistance`.
int32_t TRestKontekstAssocNet::NodeDistance(const TStandardNode& node, const TRestFeatures& features) {
    if (node.kind == kContextAccept) return 0;
    const auto feature = FeatureOfKind(node.kind, features);
    return feature ? std::abs(*feature - node.value) : kNoMatch;
}

// The class indexes `classRoots` unchecked. Only a density node's data are flags, so a walk that
// stops higher gives nothing.
std::optional<uint32_t> TRestKontekstAssocNet::MatchClass(int32_t verticalClass,
                                                          const TRestFeatures& features) const {
    const TStandardNode reached = WalkToLeaf(Graph().GetNode(base_.classRoots[verticalClass].root), features);
    if (reached.kind != kContextDensity) return std::nullopt;
    return static_cast<uint32_t>(reached.data);
}

// Adding 1 to the kind steps down a level, so the four kinds must stay consecutive, from top to
// density.
bool GrowPath(TStandardLongIndexedNet& graph, TStandardNode& node, const TRestFeatures& sample) {
    const bool isLevelAboveLeaf = node.kind >= kContextTop && node.kind < kContextDensity;
    if (node.kind != kContextRoot && !isLevelAboveLeaf) return false;
    const uint16_t kind = isLevelAboveLeaf ? node.kind + 1 : int{kContextTop};
    node = graph.GetNode(graph.AddNode(node.index, MakeNode(kind, *FeatureOfKind(kind, sample))));
    return kind != kContextDensity;
}

void TeachSample(TLineKontekstDataBase& base, int32_t root, const TRestFeatures& sample) {
    TStandardNode node = TRestKontekstAssocNet(base).WalkToLeaf(base.graph.GetNode(root), sample);
    // A new leaf's data start as -1, which has all bits set, so a grown leaf has to start from 0
    // here. A leaf that holds 1 and is taught a comma becomes 3.
    const int32_t knownFlags = node.kind == kContextDensity ? node.data : 0;
    while (GrowPath(base.graph, node, sample)) {
    }
    if (node.kind == kContextDensity) base.graph.NodePtr(node.index)->data = knownFlags | sample.flags;
}

void TeachBuiltInPunctuation(TLineKontekstDataBase& base, std::span<const TPunctuationSample> samples) {
    int32_t newRoots = 0;
    for (TClassRootRecord& record : base.classRoots) {
        if (record.root >= 0) continue;
        record.root = base.graph.AddNode(kNoIndex, MakeNode(kContextRoot));
        ++newRoots;
    }
    for (const int32_t verticalClass : kTeachingOrder) {
        if (newRoots <= verticalClass) continue;
        for (const TPunctuationSample& sample : samples) {
            if (sample.verticalClass != verticalClass) continue;
            TRestFeatures taught = sample.features;
            // A blank gives 0, so its leaf answers with no flags, which differs from no answer at
            // all.
            taught.flags = PunctFlagOf(sample.mark);
            TeachSample(base, base.classRoots[verticalClass].root, taught);
        }
    }
}
