// Record sets that answer range questions over several keys at once without scanning.
//
// A query narrows a range of positions in each index by bisection, then walks one index and keeps the records
// that lie inside every range:
//
//     set.ResetRanges();
//     set.Seek(0, kByLeft), set.AndFrom(lowKey), set.AndUpTo(highKey);   // and so on for other indexes
//     set.Seek(0, set.ChooseNarrowestIndex());
//     while (T* record = set.Next()) ...
//
// Besides its links, the record has a member `int32_t positions[n]`: its own position in each index.
#pragma once

#include "foundation/records/indexed_data_set.h"

enum class QueryMode { Empty = 0, Unrestricted = 1, Restricted = 2 };

/// Both ends belong to the range.
struct TPositionRange {
    int32_t low = 0, high = 0;
    bool operator==(const TPositionRange&) const = default;
};

/// The state of a query: for each index the number of its members and the range still in question.
template <class T>
class TandApplication {
public:
    QueryMode Mode() const { return mode_; }

    /// Starts a new query that everything answers. The cursor is not rewound.
    void ResetRanges() {
        mode_ = QueryMode::Unrestricted;
        for (int32_t index = 0; index < kEntries; ++index) SetRange(index, 0, IndexCount(index) - 1);
    }

    int32_t IndexCount(int32_t index) const { return entries_[index].count; }
    TPositionRange GetRange(int32_t index) const { return entries_[index].range; }
    void SetRange(int32_t index, int32_t a, int32_t b) {
        entries_[index].range = {std::min(a, b), std::max(a, b)};
    }

    /// Intersects the index's range with low..high. Without overlap it returns false, and the query stays
    /// empty until it is started anew.
    bool AndRange(int32_t index, int32_t low, int32_t high) {
        TPositionRange& range = entries_[index].range;
        const bool overlaps = high >= range.low && low <= range.high;
        if (overlaps) range = {std::max(low, range.low), std::min(high, range.high)};
        if (mode_ != QueryMode::Empty) mode_ = overlaps ? QueryMode::Restricted : QueryMode::Empty;
        return overlaps;
    }

protected:
    void Reset() {
        mode_ = QueryMode::Unrestricted;
        for (TEntry& entry : entries_) entry.count = 0;
    }

    void SetIndexCount(int32_t index, int32_t count) { entries_[index].count = count; }

private:
    static constexpr int32_t kEntries = std::extent_v<decltype(T::positions)>;

    struct TEntry {
        int32_t count = 0;
        TPositionRange range;
    };

    QueryMode mode_ = QueryMode::Unrestricted;
    std::array<TEntry, kEntries> entries_;
};

template <class T>
class TandQueryDataSet : public TPtrIndexedDataSet<T>, public TandApplication<T> {
    using TIndexed = TPtrIndexedDataSet<T>;

public:
    using TIndexed::kIndexes;
    using TIndexed::TIndexed;
    static_assert(std::extent_v<decltype(T::positions)> == kIndexes);

    /// While indexed, only the members count.
    int32_t Count() const final {
        return this->IsIndexed() ? this->IndexCount(this->CurrentIndex()) : this->StoredCount();
    }

    void Clear() override {
        TIndexed::Clear();
        for (int32_t index = 0; index < kIndexes; ++index) this->SetIndexCount(index, 0);
    }

    int32_t LastPosition(int32_t index) const final { return this->IndexCount(index) - 1; }

    T* RecordAt(int32_t index, int32_t position) const final {
        return position < this->IndexCount(index) ? TIndexed::RecordAt(index, position) : nullptr;
    }

    /// Where the record at `position` of `index` stands in `other`.
    int32_t PositionIn(int32_t index, int32_t other, int32_t position) const {
        T* record = this->IsIndexed() ? RecordAt(index, position) : nullptr;
        return record ? ReverseArray(*record)[other] : position;
    }

    /// Whether the record at `position` of `index` lies inside the range of every other index.
    bool InRanges(int32_t index, int32_t position) const {
        for (int32_t other = 0; other < kIndexes; ++other) {
            if (other == index) continue;
            const int32_t there = PositionIn(index, other, position);
            const TPositionRange range = this->GetRange(other);
            if (there < range.low || there > range.high) return false;
        }
        return true;
    }

    /// Sets the cursor and the current index; either becomes 0 when it is out of range.
    void Seek(int32_t position, int32_t index) {
        this->SetCursor(position >= 0 && position < Count() ? position : 0);
        this->SetCurrentIndex(index);
    }

    /// Narrows the current index to the records that are not below the key. False when none are left.
    bool AndFrom(const T& key) {
        const int32_t index = this->CurrentIndex();
        if (!this->IsIndexed()) return this->AndRange(index, 0, Count());
        int32_t first = LastPosition(index) + 1;
        this->FindFirstAtLeast(index, key, first);
        return this->AndRange(index, first, std::max(first, LastPosition(index)));
    }

    /// Narrows the current index to the records that are not above the key. False when none are left.
    bool AndUpTo(const T& key) {
        const int32_t index = this->CurrentIndex();
        if (!this->IsIndexed()) return this->AndRange(index, 0, Count());
        int32_t last = -1;
        this->FindLastAtMost(index, key, last);
        return this->AndRange(index, std::min(0, last), last);
    }

    /// Makes the index with the narrowest range current and returns it; 0 while nothing is restricted.
    int32_t ChooseNarrowestIndex() {
        if (this->Mode() != QueryMode::Restricted) return 0;
        const auto width = [this](int32_t index) {
            return this->GetRange(index).high - this->GetRange(index).low;
        };
        int32_t best = 0;
        for (int32_t index = 1; index < kIndexes; ++index) {
            if (width(index) < width(best)) best = index;
        }
        this->SetCurrentIndex(best);
        return best;
    }

    /// The next record of the query, or null. An unindexed set yields all its records in storage order.
    T* Next() {
        if (this->Mode() == QueryMode::Empty) return nullptr;
        int32_t position = this->Cursor();
        if (!this->IsIndexed() || this->Mode() == QueryMode::Unrestricted) {
            this->SetCursor(position + 1);
            return this->Get(position);
        }
        const int32_t index = this->CurrentIndex();
        const TPositionRange range = this->GetRange(index);
        for (position = std::max(position, range.low); position <= range.high; ++position) {
            if (!InRanges(index, position)) continue;
            this->SetCursor(position + 1);
            return RecordAt(index, position);
        }
        this->SetCursor(position);
        return nullptr;
    }

protected:
    /// Asked when the set is indexed. A record must belong to all indexes or to none.
    virtual bool IsMember(int32_t /*index*/, const T&) const { return true; }

    static int32_t* ReverseArray(T& record) { return record.positions; }

    void BeforeReindex() final { this->Reset(); }
    void AfterReindex() final { this->ResetRanges(); }

    void EnterRecord(int32_t place) final {
        T* record = this->Address(place);
        for (int32_t index = 0; index < kIndexes; ++index) {
            if (!IsMember(index, *record)) continue;
            const int32_t position = this->IndexCount(index);
            this->Link(index, position) = record;
            ReverseArray(*record)[index] = position;
            this->SetIndexCount(index, position + 1);
        }
    }

    void Swap(int32_t index, int32_t i, int32_t j) final {
        T*& first = this->Link(index, i);
        T*& second = this->Link(index, j);
        std::swap(ReverseArray(*first)[index], ReverseArray(*second)[index]);
        std::swap(first, second);
    }
};
