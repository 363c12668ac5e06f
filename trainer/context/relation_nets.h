// The relation nets: at which offsets of their tops and bottoms two letters of given classes are neighbours.
#pragma once

#include <span>

#include "recognition/nets/context_base.h"
#include "trainer/sheets/sheet.h"

struct TLetterPair {
    Relation relation;
    /// Of the second letter, in percent of the first one's height.
    int32_t top, bottom;
};

/// Every letter with the next two on its line, both ways round, since classes are narrowed in both
/// directions.
std::vector<TLetterPair> MeasureLetterPairs(const TSheet& sheet);

void BuildRelationNets(TLineKontekstDataBase& base, std::span<const TLetterPair> pairs);
