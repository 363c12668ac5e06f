// TCompactObjContainer: connected components kept flat, each as a box and a range of runs.
#pragma once

#include "foundation/records/data_set.h"

/// One run of black pixels.
struct TDCSegment {
    int32_t x, y, length;

    bool operator==(const TDCSegment&) const = default;
};

struct TVCompactObject {
    /// Right and bottom are exclusive.
    int32_t left, top, right, bottom;
    /// Its runs, both inclusive.
    int32_t first, last;

    bool operator==(const TVCompactObject&) const = default;
};

using TDCSegmentList = TDataSet<TDCSegment>;
using TVCompactList = TDataSet<TVCompactObject>;

struct TCompactObjContainer {
    TDCSegmentList segments;
    TVCompactList objects;
};
