// The nodes and branches that the context, punctuation and compact-pattern nets are stored as.
#pragma once

#include "foundation/records/list_file.h"

/// Stands for a node, a branch or a record that is not there.
constexpr int32_t kNoIndex = -1;

/// The distance of a sample from a node that it can never enter.
constexpr int32_t kNoMatch = 100;

#pragma pack(push, 1)
/// As constructed, it is the empty node, which no net counts as near.
struct TStandardNode {
    uint16_t kind = 0;         ///< Each net has kinds of its own.
    int32_t index = kNoIndex;  ///< Its own position in the node list.
    int32_t data = kNoIndex;
    int16_t value = 0;                          ///< The feature value that it stands for.
    int32_t first = kNoIndex, last = kNoIndex;  ///< Its branches, inclusive.
};

struct TStandardBranch {
    int32_t source = kNoIndex, target = kNoIndex;
};
#pragma pack(pop)
static_assert(sizeof(TStandardNode) == 20 && sizeof(TStandardBranch) == 8);

using TStandardNodeList = TAllocatedFile<TStandardNode>;
using TStandardBranchList = TAllocatedFile<TStandardBranch>;

/// A node that is in no net yet. The value is cut to 16 bits.
constexpr TStandardNode MakeNode(uint16_t kind, int32_t value = 0, int32_t data = kNoIndex) {
    return {.kind = kind, .data = data, .value = static_cast<int16_t>(value)};
}

inline bool IsSameNode(const TStandardNode& a, const TStandardNode& b) {
    return a.index == b.index;
}
