// TQuickSort: sorts and bisects the indexes of a set, which it reaches only by index and position.
//
// The sort is not stable. Recognition depends on the order that it leaves among equal records, so the
// partitioning is part of the library's behaviour and no other sort can stand in for it.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "foundation/records/data_set.h"

/// -1, 0 or 1: a building block for Compare.
template <class Key>
constexpr int32_t CompareKeys(Key a, Key b) {
    return (a > b) - (a < b);
}

template <class T>
class TQuickSort : public TDataSet<T> {
public:
    using TDataSet<T>::TDataSet;

    bool IsIndexed() const { return indexed_; }

    /// Set on an empty set, it makes InsertSorted keep order from the first record on. Cleared on a filled
    /// one, it brings back storage order until the next Reindex.
    void SetIndexed(bool indexed) { indexed_ = indexed; }

    /// Null outside 0..LastPosition(index).
    virtual T* RecordAt(int32_t index, int32_t position) const = 0;
    virtual int32_t LastPosition(int32_t index) const = 0;

    /// Negative when `a` comes before `b` in this index, 0 when they are equal, else positive.
    virtual int32_t Compare(int32_t index, const T& a, const T& b) const = 0;

    void Sort(int32_t index) {
        const int32_t last = LastPosition(index);
        if (last >= 1) QuickSort(index, {0, last});
    }

    /// The first record that is not below the key. Null, with `position` untouched, when there is none or the
    /// set is not indexed.
    T* FindFirstAtLeast(int32_t index, const T& key, int32_t& position) const {
        return FindFirstAtLeast(index, key, position, LastPosition(index));
    }

    /// The last record that is not above the key; otherwise as FindFirstAtLeast.
    T* FindLastAtMost(int32_t index, const T& key, int32_t& position) const {
        int32_t lo = 0, hi = LastPosition(index);
        if (!indexed_ || hi < 0 || Compare(index, key, *RecordAt(index, 0)) < 0) return nullptr;
        if (Compare(index, *RecordAt(index, hi), key) <= 0) lo = hi;
        while (hi - lo > 1) {
            const int32_t middle = (lo + hi) / 2;
            (Compare(index, *RecordAt(index, middle), key) > 0 ? hi : lo) = middle;
        }
        position = lo;
        return RecordAt(index, lo);
    }

protected:
    /// Exchanges the records at two positions of one index.
    virtual void Swap(int32_t index, int32_t i, int32_t j) = 0;

    /// Searches the positions up to `hi` only.
    T* FindFirstAtLeast(int32_t index, const T& key, int32_t& position, int32_t hi) const {
        if (!indexed_ || hi < 0) return nullptr;
        if (Compare(index, key, *RecordAt(index, 0)) <= 0) {
            hi = 0;
        } else if (Compare(index, *RecordAt(index, hi), key) < 0) {
            return nullptr;
        }
        for (int32_t lo = 0; hi - lo > 1;) {
            const int32_t middle = (lo + hi) / 2;
            (Compare(index, key, *RecordAt(index, middle)) > 0 ? lo : hi) = middle;
        }
        position = hi;
        return RecordAt(index, hi);
    }

private:
    struct TRange {
        int32_t lo, hi;
    };

    void QuickSort(int32_t index, TRange whole) {
        // The smaller part always goes first, so the pending ranges at least halve from one to the next.
        std::array<TRange, 32> pending;
        size_t depth = 0;
        pending[depth++] = whole;
        while (depth != 0) {
            auto [larger, smaller] = Partition(index, pending[--depth]);
            if (larger.hi - larger.lo < smaller.hi - smaller.lo) std::swap(larger, smaller);
            if (larger.lo < larger.hi) pending[depth++] = larger;
            if (smaller.lo < smaller.hi) pending[depth++] = smaller;
        }
    }

    /// The scans test their bounds because the line lists compare by overlapping bands, which is no strict
    /// order and need not stop them.
    std::pair<TRange, TRange> Partition(int32_t index, TRange range) {
        const T& pivot = *RecordAt(index, (range.lo + range.hi) / 2);
        int32_t i = range.lo, j = range.hi;
        do {
            while (i < range.hi && Compare(index, *RecordAt(index, i), pivot) < 0) ++i;
            while (j > range.lo && Compare(index, pivot, *RecordAt(index, j)) < 0) --j;
            if (i <= j) Swap(index, i++, j--);
        } while (i <= j);
        return {{range.lo, j}, {i, range.hi}};
    }

    bool indexed_ = false;
};
