/*
 * Gives every line of the page a rectangle and spreads group numbers from one rectangle to its
 * neighbours. Lines joined by a chain of neighbours therefore share a group even when they are far
 * from each other. The rectangles must be filled in before the labelling, and LinesOfGroups reads
 * the labels that it leaves.
 */
#include "export/layout/adj_set.h"

#include <numeric>

#include "export/layout/rectangles.h"

namespace {

constexpr LONG kMargin = 10;
constexpr double kMinAdjacency = 0.05;

RECT Grown(const RECT& rect) {
    // An edge at 10 or less stays where it is, so growing never carries it below zero.
    return {rect.left > kMargin ? rect.left - kMargin : rect.left,
            rect.top > kMargin ? rect.top - kMargin : rect.top, rect.right + kMargin, rect.bottom + kMargin};
}

RECT LineRect(const TMeasuredPage& page, int32_t index) {
    const TLineHandle& line = page.Lines()[index];
    // A line without characters still gets an item, a mere point, so that item and line indices
    // agree.
    if (line.last < line.first) return {line.x, line.y, line.x, line.y};
    const TCharData& last = page.Text()[line.last];
    const SIZE extent = page.FontOfLine(index).Extent(last.code);
    return {line.x, line.y, last.origin + extent.cx, line.y + extent.cy};
}

}  // namespace

double AdjacencyRatio(const RECT& a, const RECT& b) {
    const RECT grownA = Grown(a), grownB = Grown(b);
    const std::optional<RECT> common = CommonRect(grownA, grownB);
    if (!common) return 0;
    // Lines of 100 by 20 that are 10 apart grow to 120 by 40 and share 120 by 10. With all edges
    // counted that is 1331 / 4961, about 0.27, so they are adjacent.
    return static_cast<double>(ClosedArea(*common)) /
           static_cast<double>(std::min(ClosedArea(grownA), ClosedArea(grownB)));
}

bool RectsAdjacent(const RECT& a, const RECT& b) {
    const bool rowsApart = a.top - b.bottom >= 2 * kMargin || b.top - a.bottom >= 2 * kMargin;
    return !rowsApart && AdjacencyRatio(a, b) >= kMinAdjacency;
}

std::vector<std::vector<int32_t>> TAdjSet::LinesOfGroups() const {
    std::vector<std::vector<int32_t>> groups(groupCount_);
    for (int32_t line = 0; line < std::ssize(items_); ++line) {
        if (items_[line].group != TAdjItem::kNoGroup) groups[items_[line].group].push_back(line);
    }
    return groups;
}

void TAdjSet::ClearGroups() {
    for (TAdjItem& item : items_) item.group = TAdjItem::kNoGroup;
    groupCount_ = 0;
}

void TAdjSet::LabelGroups() {
    ClearGroups();
    // Falling, so that the lowest index is the cheapest to take out.
    std::vector<int32_t> ungrouped(items_.size());
    std::iota(ungrouped.rbegin(), ungrouped.rend(), 0);
    while (!ungrouped.empty()) {
        const int32_t start = ungrouped.back();
        ungrouped.pop_back();
        FloodGroup(start, groupCount_++, ungrouped);
    }
}

void TAdjSet::FloodGroup(int32_t start, int32_t group, std::vector<int32_t>& ungrouped) {
    std::vector<int32_t> reached = {start};
    while (!reached.empty()) {
        TAdjItem& item = items_[reached.back()];
        reached.pop_back();
        item.group = group;
        // A line leaves the ungrouped list as soon as it is reached, so it enters the stack only
        // once and the loop ends.
        std::erase_if(ungrouped, [&](int32_t other) {
            if (!RectsAdjacent(item.rect, items_[other].rect)) return false;
            reached.push_back(other);
            return true;
        });
    }
}

TAdjSet BuildLineRects(const TMeasuredPage& page) {
    std::vector<TAdjItem> items(page.Lines().size());
    for (int32_t line = 0; line < std::ssize(items); ++line) items[line].rect = LineRect(page, line);
    TAdjSet set(std::move(items));
    set.LabelGroups();
    return set;
}
