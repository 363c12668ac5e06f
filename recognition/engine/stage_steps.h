// Small steps that several stages take in the same way.
#pragma once

#include <vector>

#include "foundation/progress.h"
#include "recognition/engine/line_headers.h"

template <class List>
void EnsureIndexed(List& list) {
    if (!list.IsIndexed()) list.Reindex();
}

/// The items that have a live candidate, in their order.
template <class Item>
std::vector<Item*> WithLiveCandidate(std::vector<Item*> items) {
    std::erase_if(items, [](const Item* item) { return CountCandidates(item->candidates) == 0; });
    return items;
}

/// Does the work on every line in storage order, reporting after each. A cancel ends the walk after the line
/// in hand.
template <class Work>
TProgressAnswer WalkLines(TLineHeaderList& lines, TCascadeProgres* progress, const Work& work) {
    TProgressLevel level(progress, lines.StoredCount());
    int32_t done = 0;
    for (TLineHeader& line : lines.InStorageOrder()) {
        work(line);
        if (level.IsCancelled()) return Cancelled;
        level.Report(done++);
    }
    level.Report(done);
    return Continue;
}
