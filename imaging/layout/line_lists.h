// The text lines that the layout analysis strings together, and the objects on them.
#pragma once

#include "foundation/records/query_data_set.h"
#include "imaging/components/compact_object.h"
#include "imaging/layout/class_mask.h"
#include "imaging/layout/page_container.h"

/// One object of a line.
struct TLineLocItem {
    int32_t lineKey;
    const TCompactObject* object;
    TClassMask classes;
    TLineLocItem* links[1];
    int32_t positions[1];
};

/// The box covers the line's objects; right and bottom are exclusive.
struct TLineDefHeader : TPageBox {
    /// The line's place in its list.
    int32_t key;
    /// Something tall stands in its way: the line takes no more objects.
    bool closed;
    int32_t widthSum;
    int32_t itemCount;
    const TLineLocItem* lastItem;
    const TLineLocItem* previousItem;
    TLineDefHeader* links[5];
    int32_t positions[5];

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
};

/// Indexed by line, and within a line from left to right.
class TLineLocItemList final : public TandQueryDataSet<TLineLocItem> {
public:
    TLineLocItemList() : TandQueryDataSet(1820) {}

    /// Starts a query, to be read with Next, for the items of a line whose middle lies in x1..x2.
    void SelectLine(int32_t lineKey, int32_t x1, int32_t x2);

    int32_t Compare(int32_t index, const TLineLocItem& a, const TLineLocItem& b) const override;
};

class TLineDefHeaderList final : public TandQueryDataSet<TLineDefHeader> {
public:
    TLineDefHeaderList() : TandQueryDataSet(780) {}

    static int32_t CompareKey(int32_t index, const TLineDefHeader& a, const TLineDefHeader& b);
    int32_t Compare(int32_t index, const TLineDefHeader& a, const TLineDefHeader& b) const override {
        return CompareKey(index, a, b);
    }
};
