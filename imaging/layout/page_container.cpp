/*
 * Closes small gaps between ruling lines and fits boxes beside them. Snapping and trimming each
 * use one routine for both directions, which is given the axis along the rule and the axis across
 * it. Coordinates change in place, so trimming works with the rules as snapping left them.
 */
#include "imaging/layout/page_container.h"

#include <cstdlib>

namespace {

/// Lets one piece of code serve both directions: it names the two sides of a box that lie along an axis.
struct TAxis {
    int32_t TPageBox::*low;
    int32_t TPageBox::*high;

    int32_t MiddleOf(const TPageBox& box) const { return Middle(box.*low, box.*high); }
};

constexpr TAxis kX{&TPageBox::left, &TPageBox::right};
constexpr TAxis kY{&TPageBox::top, &TPageBox::bottom};

/// What a trimmed box leaves free beside a rule.
constexpr int32_t kHorizontalRuleClearance = 3, kVerticalRuleClearance = 5;

/// Moves the edge to `target` when it is near `mark`, and tells whether it did.
bool MoveIfNear(int32_t& edge, int32_t mark, int32_t tolerance, int32_t target) {
    if (std::abs(edge - mark) >= tolerance) return false;
    edge = target;
    return true;
}

// The first crossing rule in list order that is near enough fixes an end; later ones leave it
// alone. With a tolerance of 16, a left end at 10 moves to a crossing whose middle is 4.
void SnapEnds(TPageBox& rule, const TPageBoxList& crossingRules, TAxis along, TAxis across,
              int32_t tolerance) {
    const int32_t middle = across.MiddleOf(rule);
    bool lowMoved = false, highMoved = false;
    for (const TPageBox& crossing : crossingRules) {
        if (middle < crossing.*across.low || middle > crossing.*across.high) continue;
        const int32_t place = along.MiddleOf(crossing);
        lowMoved = lowMoved || MoveIfNear(rule.*along.low, place, tolerance, place);
        highMoved = highMoved || MoveIfNear(rule.*along.high, place, tolerance, place);
    }
}

void TrimSides(TPageBox& box, const TPageBoxList& rules, TAxis along, TAxis across, int32_t tolerance,
               int32_t clearance) {
    bool lowMoved = false, highMoved = false;
    for (const TPageBox& rule : rules) {
        // The rule may fall short of the box by less than the tolerance at either end and still
        // count.
        const bool spansBox =
            rule.*along.low - tolerance < box.*along.low && box.*along.high < rule.*along.high + tolerance;
        if (!spansBox) continue;
        const int32_t after = rule.*across.high, before = rule.*across.low;
        // The side can move either way: beside a rule that ends at 100, with a clearance of 3, a
        // top at 92 or 110 becomes 103.
        lowMoved = lowMoved || MoveIfNear(box.*across.low, after, tolerance, after + clearance);
        highMoved = highMoved || MoveIfNear(box.*across.high, before, tolerance, before - clearance);
    }
}

void TrimBox(TPageBox& box, const TPageContainer& page, int32_t tolerance) {
    TrimSides(box, page.horizontalRules, kX, kY, tolerance, kHorizontalRuleClearance);
    TrimSides(box, page.verticalRules, kY, kX, tolerance, kVerticalRuleClearance);
}

}  // namespace

int32_t TPageContainer::TextArea() const {
    int64_t area = 0;
    for (const TTextBox& box : textBoxes)
        area += int64_t{box.right - box.left + 1} * (box.bottom - box.top + 1);
    // The sum is kept in 64 bits and capped, so a large total cannot turn negative.
    return static_cast<int32_t>(std::min<int64_t>(area, INT32_MAX));
}

void TPageContainer::SnapRules(int32_t tolerance) {
    for (TPageBox& rule : horizontalRules) SnapEnds(rule, verticalRules, kX, kY, tolerance);
    // Horizontal rules have already moved, so one pulled onto this rule's middle now passes the
    // crossing test, and a corner can close from both sides.
    for (TPageBox& rule : verticalRules) SnapEnds(rule, horizontalRules, kY, kX, tolerance);
}

void TPageContainer::TrimTextBoxes(int32_t tolerance) {
    for (TTextBox& box : textBoxes) TrimBox(box, *this, tolerance);
}

void TPageContainer::TrimPageBoxes(int32_t tolerance) {
    for (TPageBox& box : pageBoxes) TrimBox(box, *this, tolerance);
}
