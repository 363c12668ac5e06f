// How every graph of the recogniser keeps its branches: a list of records, each naming the first and the last
// position of its own branches (kNoIndex for none), and a list of branches from sources to targets. A
// record's position is its number as a source and as a target.
//
// The branches of one source lie together, in the order in which its children are tried. A graph that is
// built through AddBranch keeps this; Load checks it with IsSound, since a walk that trusts the ranges must.
#pragma once

#include <algorithm>
#include <vector>

#include "recognition/nets/net_records.h"

/// The positions of a source's branches, end exclusive.
struct TBranchSpan {
    int32_t begin = 0, end = 0;
};

/// The two lists of a graph, which belong to the net; the building operations need them not const. A range
/// record has the members first and last.
template <class RangeList, class BranchList>
class TBranchRanges {
public:
    TBranchRanges(RangeList& ranges, BranchList& branches) : ranges_(ranges), branches_(branches) {}

    /// -1 for a record that does not exist.
    int32_t ChildCount(int32_t source) const {
        const auto* range = ranges_.Stored(source);
        if (!range) return -1;
        if (!HasBranches(*range)) return 0;
        return static_cast<int32_t>(std::min<int64_t>(int64_t{range->last} - range->first + 1, INT32_MAX));
    }

    /// The k-th child, counted from 0, or kNoIndex, also when that branch is missing or another's.
    int32_t BranchTarget(int32_t source, int32_t k) const {
        const auto* range = ranges_.Stored(source);
        if (!range || !HasBranches(*range) || k < 0 || int64_t{range->first} + k > range->last)
            return kNoIndex;
        const TStandardBranch* branch = branches_.Stored(range->first + k);
        return branch && branch->source == source ? branch->target : kNoIndex;
    }

    /// None for a record that is not there, or one whose range runs past the branches: a net whose branch
    /// file is missing keeps the ranges of its records.
    TBranchSpan BranchesOf(int32_t source) const {
        const auto* range = ranges_.Stored(source);
        if (!range || !HasBranches(*range) || range->last >= branches_.StoredCount()) return {};
        return {range->first, range->last + 1};
    }

    // Building. A new branch moves only those that were added after its source's last one, so a graph that
    // is built depth first or breadth first takes linear time. The caller must not close a cycle.

    /// The target becomes the source's last child. False, and nothing changes, when either record is missing
    /// or the branch list cannot grow.
    bool AddBranch(int32_t source, int32_t target) {
        if (!ranges_.Stored(source) || !ranges_.Stored(target)) return false;
        const TBranchSpan group = BranchesOf(source);
        const bool isFirst = group.begin == group.end;
        const int32_t position = isFirst ? branches_.StoredCount() : group.end;
        if (!InsertBranch(position, {source, target})) return false;
        auto& range = *ranges_.Stored(source);
        if (isFirst) range.first = position;
        range.last = position;
        return RebuildBranchRanges(position + 1);
    }

    /// Moves the branches from the position on one place up. Does nothing, and gives false, for a position
    /// outside 0..the branch count, or when the list cannot grow.
    bool InsertBranch(int32_t position, TStandardBranch branch) {
        const int32_t count = branches_.StoredCount();
        if (position < 0 || position > count || !branches_.GrowTo(count)) return false;
        for (int32_t place = count; place > position; --place)
            *branches_.Stored(place) = *branches_.Stored(place - 1);
        *branches_.Stored(position) = branch;
        return true;
    }

    /// Sets first and last of every source whose branches lie at or behind `from`, the start of a group.
    /// Records without branches keep what they had. False when a branch comes from a record that is missing.
    bool RebuildBranchRanges(int32_t from = 0) {
        decltype(ranges_.Stored(0)) previous = nullptr;
        for (int32_t position = std::max(from, 0); position < branches_.StoredCount(); ++position) {
            auto* range = ranges_.Stored(branches_.Stored(position)->source);
            if (!range) return false;
            if (range != previous) range->first = position;
            range->last = position;
            previous = range;
        }
        return true;
    }

    /// True when the ranges and the branches agree and no walk comes back to where it was: every range lies
    /// inside the branch list and holds only its own branches, every branch lies in its source's range, every
    /// target exists, and there is no cycle. Takes time in proportion to the graph. An empty list stands for
    /// a missing file, which contradicts nothing.
    bool IsSound() const { return RangesHoldEveryBranch() && IsAcyclic(); }

private:
    template <class Range>
    static bool HasBranches(const Range& range) {
        return range.first >= 0 && range.last >= range.first;
    }

    bool RangesHoldEveryBranch() const {
        const int32_t records = ranges_.StoredCount(), branches = branches_.StoredCount();
        int32_t branchesInRanges = 0;
        for (int32_t source = 0; source < records; ++source) {
            const auto& range = *ranges_.Stored(source);
            if (range.last == INT32_MAX) return false;
            if (!HasBranches(range)) continue;
            // As in BranchesOf: without branches, the ranges stand.
            if (range.last >= branches) {
                if (branches != 0) return false;
                continue;
            }
            for (int32_t position = range.first; position <= range.last; ++position, ++branchesInRanges) {
                const TStandardBranch& branch = *branches_.Stored(position);
                if (branch.source != source || branch.target < 0 || branch.target >= records) return false;
            }
        }
        return records == 0 || branchesInRanges == branches;
    }

    /// Takes away records without a parent until none is left; what a cycle holds never gets its turn. Needs
    /// RangesHoldEveryBranch.
    bool IsAcyclic() const {
        const int32_t records = ranges_.StoredCount();
        // The usual cases need no search: every child was added after its parent, or every one before it.
        const auto all = [&](const auto& leadsOn) {
            return std::all_of(branches_.InStorageOrder().begin(), branches_.InStorageOrder().end(), leadsOn);
        };
        if (records == 0 || all([](const TStandardBranch& b) { return b.target > b.source; }) ||
            all([](const TStandardBranch& b) { return b.target < b.source; }))
            return true;

        std::vector<int32_t> parents(records);
        for (const TStandardBranch& branch : branches_.InStorageOrder()) ++parents[branch.target];
        std::vector<int32_t> freed;
        freed.reserve(parents.size());
        for (int32_t record = 0; record < records; ++record) {
            if (parents[record] == 0) freed.push_back(record);
        }
        for (size_t i = 0; i < freed.size(); ++i) {
            const TBranchSpan group = BranchesOf(freed[i]);
            for (int32_t position = group.begin; position < group.end; ++position) {
                const int32_t child = branches_.Stored(position)->target;
                if (--parents[child] == 0) freed.push_back(child);
            }
        }
        return freed.size() == parents.size();
    }

    RangeList& ranges_;
    BranchList& branches_;
};
