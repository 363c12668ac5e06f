// The compact-pattern net: recognises one connected component as a character. A query allocates nothing and
// changes nothing, so threads may share a net.
#pragma once

#include "recognition/nets/assoc_net.h"
#include "recognition/nets/compact_base.h"

struct TCompactMatch {
    int32_t distance = kNoMatch;  ///< From 0, a perfect match.
    // The rest is as constructed unless a leaf was reached.
    char character = ' ';
    uint8_t hint = 0;
    uint16_t code = 0;
    int32_t leaf = kNoIndex;
    int32_t variant = kNoIndex;
};

class TCompactAssocNet : public TStandardAssocNet<TCompactAssocNet> {
public:
    explicit TCompactAssocNet(const TCompactAssocDataBase& base) : TABSAssocNet(base.graph), base_(base) {}

    /// No match for a variant outside 0 to 3.
    TCompactMatch RecogniseObject(const TCompactObject& object, int32_t variant) const {
        return WalkVariant(TCompactSample::Of(object), variant);
    }
    /// The best match of the four variants; of equal ones the lowest variant's.
    TCompactMatch RecogniseObjectAnyVariant(const TCompactObject& object) const {
        return WalkAnyVariant(TCompactSample::Of(object));
    }

    /// The same for a component that is measured already.
    TCompactMatch WalkVariant(const TCompactSample& sample, int32_t variant) const;
    TCompactMatch WalkAnyVariant(const TCompactSample& sample) const;

    TStep NearestChild(const TStandardNode& node, const TCompactSample& sample) const;
    int32_t NodeDistance(const TStandardNode& node, const TCompactSample& sample) const;
    static int32_t MaxDistance(const TStandardNode& node);

private:
    const TCompactAssocDataBase& base_;
};
