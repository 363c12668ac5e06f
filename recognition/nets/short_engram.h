// The thumbnail of a character that a leaf of the compact-pattern net holds.
#pragma once

#include "recognition/nets/compact_sample.h"
#include "recognition/nets/net_records.h"

#pragma pack(push, 1)
struct TShortEngram {
    TEngramHead head;
    TGrid8 grid{};
    int16_t threshold = 0;  ///< The largest distance that is still a match; negative for no limit.

    TShortEngram() = default;
    /// Takes the sample's head and grid. The threshold is 10 for a bracket and 17 for any other character.
    explicit TShortEngram(const TCompactSample& sample);

    /// The grid distance, or kNoMatch above the threshold.
    int32_t Match(const TCompactSample& sample) const {
        const int32_t distance = sample.GridDistance(grid);
        return distance <= threshold || threshold < 0 ? distance : kNoMatch;
    }
};
#pragma pack(pop)
static_assert(sizeof(TShortEngram) == 70);

using TShortEngramList = TAllocatedFile<TShortEngram>;
