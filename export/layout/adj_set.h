// TAdjSet: the rectangles of a page's lines, joined into blocks wherever they touch.
#pragma once

#include "export/layout/measured_page.h"

struct TAdjItem {
    static constexpr int32_t kNoGroup = -1;

    int32_t group = kNoGroup;
    RECT rect = {};
};

/// The share of the smaller rectangle that the two have in common, once both are grown by a margin.
double AdjacencyRatio(const RECT& a, const RECT& b);
bool RectsAdjacent(const RECT& a, const RECT& b);

class TAdjSet {
public:
    explicit TAdjSet(std::vector<TAdjItem> items) : items_(std::move(items)) {}

    /// One for each line of the page.
    const std::vector<TAdjItem>& Items() const { return items_; }
    int32_t GroupCount() const { return groupCount_; }
    /// For each group, the indices of its lines in rising order.
    std::vector<std::vector<int32_t>> LinesOfGroups() const;

    void ClearGroups();
    /// Numbers the groups from 0 in the order of their first lines.
    void LabelGroups();

private:
    void FloodGroup(int32_t start, int32_t group, std::vector<int32_t>& ungrouped);

    std::vector<TAdjItem> items_;
    int32_t groupCount_ = 0;
};

/// The page's line rectangles, with their groups labelled.
TAdjSet BuildLineRects(const TMeasuredPage& page);
