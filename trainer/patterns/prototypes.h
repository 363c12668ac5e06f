// Learns a small set of grids whose nearest member names a glyph as well as all the samples would.
#pragma once

#include <span>
#include <vector>

#include "recognition/nets/compact_sample.h"
#include "trainer/random.h"

struct TLabelledGrid {
    TGrid8 grid;
    uint16_t label;
};

/// At most `limit` prototypes, those that name the most samples first.
///
/// The net compares whole percents, so it is not enough that the right prototype is the nearest: the two that
/// compete for a sample are pulled and pushed until the right one is nearer by a margin.
std::vector<TLabelledGrid> LearnPrototypes(std::vector<TLabelledGrid> samples, size_t limit, TRandom& random);
