// The relation nets: which vertical classes two neighbouring glyphs of a line can have, given how far their
// tops and their bottoms lie apart.
#pragma once

#include "imaging/layout/page_context.h"
#include "recognition/glyphs/class_candidates.h"
#include "recognition/nets/assoc_net.h"
#include "recognition/nets/context_base.h"

/// How far the second glyph's top and bottom lie below the first one's, in percent of the first one's height.
struct TRelationSample {
    int32_t topShift = 0, bottomShift = 0;
};

/// What the two nets share.
class TKontekstAssocNet : public TStandardAssocNet<TKontekstAssocNet> {
public:
    explicit TKontekstAssocNet(const TKontekstDataBase& base) : TABSAssocNet(base.graph), base_(base) {}

    /// Whether the walk from the relation's root ends on its accept node.
    bool Holds(Relation relation, TRelationSample sample) const;

    static int32_t FeatureDistance(const TStandardNode& node, int32_t topShift, int32_t bottomShift);
    static int32_t NodeDistance(const TStandardNode& node, TRelationSample sample) {
        return FeatureDistance(node, sample.topShift, sample.bottomShift);
    }
    static constexpr int32_t MaxDistance(const TStandardNode&) { return 10; }

protected:
    /// Counts the pairs of a class in `first` and a class in `second` whose relation holds, and leaves in
    /// `second` only the classes that are in such a pair.
    int32_t KeepRelated(TRelationSample sample, TClassMask first, TClassMask& second) const;

private:
    const TKontekstDataBase& base_;
};

class TLineKontekstAssocNet : public TKontekstAssocNet {
public:
    explicit TLineKontekstAssocNet(const TLineKontekstDataBase& base) : TKontekstAssocNet(base) {}

    /// Replaces the second glyph's flags by the classes that some class of the first relates to, whatever
    /// they were; its characters stay. Returns the number of pairs of classes that hold.
    int32_t CheckClasses(int32_t topShift, int32_t bottomShift, TClassCandidates first,
                         TClassCandidates& second) const;

    /// The number of pairs of flagged classes that hold.
    int32_t CountConsistentPairs(int32_t topShift, int32_t bottomShift, const TClassCandidates& first,
                                 const TClassCandidates& second) const;
};

class TPageKontekstAssocNet final : public TKontekstAssocNet, public TPageContext {
public:
    explicit TPageKontekstAssocNet(const TPageKontekstDataBase& base) : TKontekstAssocNet(base) {}

    int32_t CheckClasses(int32_t topShift, int32_t bottomShift, const TClassMask& first,
                         TClassMask& second) const override;
};
