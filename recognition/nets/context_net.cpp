/*
 * Decides which vertical classes two neighbouring glyphs can have by walking small nets with the
 * shifts of their tops and bottoms. The public checks differ only in the classes they admit for
 * the second glyph and in where the result goes. All of them end in KeepRelated, which asks Holds
 * about the relation of each admitted pair.
 */
#include "recognition/nets/context_net.h"

#include <cstdlib>
#include <optional>

// A top shift of 23 is 3 away from a top node of value 20, against a limit of 10. The accept node
// costs nothing, and the kinds of the punctuation nets never match here.
int32_t TKontekstAssocNet::FeatureDistance(const TStandardNode& node, int32_t topShift, int32_t bottomShift) {
    switch (node.kind) {
        case kContextAccept: return 0;
        case kContextTop: return std::abs(topShift - node.value);
        case kContextBottom: return std::abs(bottomShift - node.value);
        default: return kNoMatch;
    }
}

bool TKontekstAssocNet::Holds(Relation relation, TRelationSample sample) const {
    const TRelationRecord& record = base_.relations[relation];
    if (record.root < 0 || record.accept < 0) return false;
    const TStandardNode root = Graph().GetNode(record.root);
    const TStandardNode reached = WalkToLeaf(root, sample);
    // A walk that gets stuck at a top or bottom node has not reached the accept node. The first
    // test also refuses a record whose accept node is its root.
    return !IsSameNode(reached, root) && IsSameNode(reached, Graph().GetNode(record.accept));
}

// The count is of pairs, not of classes left: with b and Ś in `first`, only a in `second` and BA
// holding, it is 2. An empty mask on either side gives 0 and empties `second`.
int32_t TKontekstAssocNet::KeepRelated(TRelationSample sample, TClassMask first, TClassMask& second) const {
    std::array<std::optional<bool>, kRelationCount> results;
    TClassMask related = {};
    int32_t pairs = 0;
    for (int32_t i = 0; i < kShapeClasses; ++i) {
        for (int32_t j = 0; j < kShapeClasses; ++j) {
            if (!first[i] || !second[j]) continue;
            const Relation relation = kClassPairRelation[i][j];
            // Several pairs share a relation, so each is walked at most once per call. An empty
            // optional means not yet asked, which differs from a stored false.
            if (!results[relation]) results[relation] = Holds(relation, sample);
            if (!*results[relation]) continue;
            related[j] = true;
            ++pairs;
        }
    }
    // Written only after the loops, because every row of `first` still has to read the original
    // mask.
    second = related;
    return pairs;
}

int32_t TLineKontekstAssocNet::CheckClasses(int32_t topShift, int32_t bottomShift, TClassCandidates first,
                                            TClassCandidates& second) const {
    // `first` is a copy, so its flags survive this line even when the caller passes one object as
    // both.
    second.flags = kAllClasses;
    return KeepRelated({topShift, bottomShift}, first.flags, second.flags);
}

int32_t TLineKontekstAssocNet::CountConsistentPairs(int32_t topShift, int32_t bottomShift,
                                                    const TClassCandidates& first,
                                                    const TClassCandidates& second) const {
    TClassMask classes = second.flags;
    return KeepRelated({topShift, bottomShift}, first.flags, classes);
}

int32_t TPageKontekstAssocNet::CheckClasses(int32_t topShift, int32_t bottomShift, const TClassMask& first,
                                            TClassMask& second) const {
    // A local mask leaves `first` intact until it has been read, should both references name the
    // same mask.
    TClassMask classes = kAllClasses;
    const int32_t pairs = KeepRelated({topShift, bottomShift}, first, classes);
    second = classes;
    return pairs;
}
