// TCompactObjContainer: connected components kept flat, each as a box and a range of runs.
#pragma once

#include "foundation/records/data_set.h"
#include "imaging/components/compact_object.h"

class TCompactObjects;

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

    /// The new record; null when memory runs out.
    TVCompactObject* StoreCompactObject(const TCompactObject& object);
    /// Stores every object that has this state and more pixels than the minimum.
    void StoreObjectsCompact(const TCompactObjects& source, ObjectState state, int32_t minPixels);
    void AppendCompactObjects(const TCompactObjContainer& source);

    std::vector<TDCSegment> RunsOf(const TVCompactObject& object) const;
    /// Stores an object of this box and these runs. Null when memory runs out.
    TVCompactObject* Store(const RECT& box, std::span<const TDCSegment> runs);
    void ClearObjects();
};
