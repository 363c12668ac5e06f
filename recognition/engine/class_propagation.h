// Spreads certainty along a line: a glyph that has one shape class left narrows the classes of its
// neighbours. Line items and text items go through the same steps.
#pragma once

#include <cstddef>
#include <vector>

/// The direction in which the pairs of direct neighbours are visited.
enum class Sweep { LeftToRight, RightToLeft };

/// `narrow(known, target)` narrows the target's candidates by an item of one class. Direct neighbours come
/// first, for as long as anything changes; then those two places away, though never the two at the line's
/// ends.
template <class Item, class Narrow>
void SpreadCertainClasses(const std::vector<Item*>& items, Sweep sweep, const Narrow& narrow) {
    const size_t count = items.size();
    const auto classes = [&](size_t i) { return items[i]->candidates.ClassCount(); };

    // Every narrowing marks an item that was not marked before, so the passes end.
    std::vector<bool> done(count);
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t step = 1; step < count; ++step) {
            const size_t right = sweep == Sweep::LeftToRight ? step : count - step;
            const size_t left = right - 1;
            const bool leftIsCertain = classes(left) == 1;
            if (leftIsCertain == (classes(right) == 1) || (done[left] && done[right])) continue;
            narrow(*items[leftIsCertain ? left : right], *items[leftIsCertain ? right : left]);
            done[left] = done[right] = changed = true;
        }
    }

    for (size_t i = 0; i < count; ++i) {
        if (classes(i) > 1 && i >= 3 && classes(i - 2) == 1) narrow(*items[i - 2], *items[i]);
        if (classes(i) > 1 && i + 3 < count && classes(i + 2) == 1) narrow(*items[i + 2], *items[i]);
    }
}
