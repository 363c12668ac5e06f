// The lists of compact objects.
#pragma once

#include "foundation/records/query_data_set.h"
#include "imaging/components/compact_object.h"

/// Objects in the order in which they start on the page, and after Reindex by each of their four edges.
class TCompactObjects final : public TandQueryDataSet<TCompactObject> {
public:
    enum Index { kByLeft, kByRight, kByTop, kByBottom };

    TCompactObjects() : TandQueryDataSet(1023) {}

    /// Starts a query, to be read with Next, for the objects whose box lies wholly inside this one (x2 and y2
    /// exclusive). It may reach beyond the page's top or left edge: a bound below 0 counts as 0, where the
    /// unsigned keys would read it as a huge one. Does nothing while the list is not indexed.
    void SelectRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    int32_t Compare(int32_t index, const TCompactObject& a, const TCompactObject& b) const override {
        return CompareKey(index, a, b);
    }
    static int32_t CompareKey(int32_t index, const TCompactObject& a, const TCompactObject& b);

    /// Any state but Merged: used objects and separators enter the indexes as well.
    static bool IsUnmerged(const TCompactObject& object) { return object.state != ObjectState::Merged; }

private:
    bool IsMember(int32_t, const TCompactObject& object) const override { return IsUnmerged(object); }
};

/// Objects picked from a list that somebody else owns.
class TCompactStack final : public TDataSet<TCompactObject*> {
public:
    explicit TCompactStack(int32_t recordsPerBlock = 0)
        : TDataSet(recordsPerBlock >= 1 ? recordsPerBlock : 16383) {}
};
