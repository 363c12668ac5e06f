/*
 * Flattens components into two lists: a record with the box goes into one, its runs into the
 * other, and the record names their range. The other storing methods end in `Store`, which keeps
 * an object's runs contiguous.
 */
#include "recognition/page/compact_obj_container.h"

#include "imaging/components/compact_streams.h"

// With 7 runs in the list, 3 more get the range 7 to 9. Without runs, last is first - 1, which
// `RunsOf` reads as empty.
TVCompactObject* TCompactObjContainer::Store(const RECT& box, std::span<const TDCSegment> runs) {
    const int32_t first = segments.Count();
    for (const TDCSegment& run : runs) segments.Append(run);
    return objects.Append({box.left, box.top, box.right, box.bottom, first, segments.Count() - 1});
}

TVCompactObject* TCompactObjContainer::StoreCompactObject(const TCompactObject& object) {
    std::vector<TDCSegment> runs;
    for (const TSegment& run : object.Runs()) runs.push_back({run.x, run.y, run.length});
    return Store({object.left, object.top, object.right, object.bottom}, runs);
}

void TCompactObjContainer::StoreObjectsCompact(const TCompactObjects& source, ObjectState state,
                                               int32_t minPixels) {
    for (const TCompactObject& object : source.InStorageOrder()) {
        if (TCompactStream::Filter(object, state, minPixels)) StoreCompactObject(object);
    }
}

// Runs are stored anew, because the source's positions mean nothing in this list.
void TCompactObjContainer::AppendCompactObjects(const TCompactObjContainer& source) {
    for (const TVCompactObject& object : source.objects) {
        Store({object.left, object.top, object.right, object.bottom}, source.RunsOf(object));
    }
}

std::vector<TDCSegment> TCompactObjContainer::RunsOf(const TVCompactObject& object) const {
    std::vector<TDCSegment> runs;
    for (int32_t i = object.first; i <= object.last && segments.Get(i); ++i) runs.push_back(*segments.Get(i));
    return runs;
}

void TCompactObjContainer::ClearObjects() {
    segments.Clear();
    objects.Clear();
}
