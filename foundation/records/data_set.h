// TDataSet: the paged array of plain records under every list of the library.
//
// A record keeps its address while the array grows, so other records may point at it. Nothing is thrown: a
// failure gives a null record and sets the error word, and while that is set nothing more can be added.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "foundation/global_memory.h"

template <PlainRecord T>
class TDataSet {
public:
    static constexpr int32_t kMaxBlocks = 500;

    /// Below 1 record a block, a block holds as many as fit into 65535 bytes.
    explicit TDataSet(int32_t recordsPerBlock = 0)
        : recordsPerBlock_(recordsPerBlock >= 1 ? recordsPerBlock : static_cast<int32_t>(65535 / sizeof(T))) {
        AllocateBlock();
    }
    virtual ~TDataSet() = default;
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    virtual int32_t Count() const { return count_; }

    /// A new last record, or null. It is not cleared: a slot that RemoveAt vacated keeps its old bytes.
    virtual T* Add() { return error_ == ErrorWord::None ? GrowTo(count_) : nullptr; }

    void Set(T* record, const T& value) { *record = value; }

    /// Null outside 0..Count() - 1. An indexed set answers in the order of its current index.
    virtual T* Get(int32_t index) const { return Stored(index); }

    /// Leaves one fresh block and no records. The error word stays.
    virtual void Clear() {
        while (blockCount_ > 0) blocks_[--blockCount_].Free();
        AllocateBlock();
        count_ = 0;
        cursor_ = 0;
    }

    /// The record at this storage place, growing the array up to it; null when it cannot be had.
    T* GrowTo(int32_t place) {
        if (place < 0) return nullptr;
        if (place >= count_) {
            while (place >= int64_t{blockCount_} * recordsPerBlock_) {
                if (!AllocateBlock()) return nullptr;
            }
            count_ = place + 1;
        }
        return Address(place);
    }

    /// The new record, or null.
    T* Append(const T& value) {
        T* record = Add();
        if (record) Set(record, value);
        return record;
    }

    /// The last of the new records, or null.
    T* AddRecords(int32_t count) {
        T* record = nullptr;
        for (int32_t i = 0; i < count; ++i) record = Add();
        return record;
    }

    /// Moves every later record down one place.
    void RemoveAt(int32_t place) {
        if (!Stored(place)) return;
        for (int32_t i = place; i + 1 < count_; ++i) *Address(i) = *Address(i + 1);
        --count_;
    }

    /// Becomes a copy of the source's records in storage order. An indexed set is unindexed afterwards,
    /// since the copied links lead into the source.
    void Assign(const TDataSet& source) {
        if (&source == this) return;
        Clear();
        for (int32_t i = 0; i < source.count_; ++i) {
            if (T* record = GrowTo(i)) *record = *source.Address(i);
        }
    }

    /// The records in the order in which they were added, whatever index is current.
    int32_t StoredCount() const { return count_; }
    T* Stored(int32_t place) const { return place >= 0 && place < count_ ? Address(place) : nullptr; }

    ErrorWord Error() const { return error_; }
    int32_t RecordsPerBlock() const { return recordsPerBlock_; }

    /// A position for whoever walks the list; the query sets step it in Next.
    int32_t Cursor() const { return cursor_; }
    void SetCursor(int32_t cursor) { cursor_ = cursor; }

    template <bool StorageOrder>
    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        TIterator() = default;
        TIterator(const TDataSet* set, int32_t index) : set_(set), index_(index) {}

        T& operator*() const { return StorageOrder ? *set_->Address(index_) : *set_->Get(index_); }
        T* operator->() const { return &**this; }
        TIterator& operator++() { return ++index_, *this; }
        TIterator operator++(int) { return {set_, index_++}; }
        bool operator==(const TIterator&) const = default;

    private:
        const TDataSet* set_ = nullptr;
        int32_t index_ = 0;
    };

    /// A range-for visits Get(0) to Get(Count() - 1), with the count as it was when the loop began.
    TIterator<false> begin() const { return {this, 0}; }
    TIterator<false> end() const { return {this, Count()}; }

    struct TStorageOrder {
        const TDataSet* set;
        TIterator<true> begin() const { return {set, 0}; }
        TIterator<true> end() const { return {set, set->count_}; }
    };
    TStorageOrder InStorageOrder() const { return {this}; }

protected:
    /// False, with the reason in the error word, when no block was added.
    bool AllocateBlock() {
        const uint64_t size = static_cast<uint64_t>(recordsPerBlock_) * sizeof(T);
        const ErrorWord error =
            blockCount_ == kMaxBlocks ? ErrorWord::AllBlocksInUse : blocks_[blockCount_].Allocate(size);
        if (error != ErrorWord::None) {
            error_ = error;
            return false;
        }
        ++blockCount_;
        return true;
    }

    /// Unchecked.
    T* Address(int32_t place) const {
        // Most lists never leave their first block, and the division is the dearest step of a sort.
        if (place < recordsPerBlock_) return static_cast<T*>(blocks_[0].Address()) + place;
        return static_cast<T*>(blocks_[place / recordsPerBlock_].Address()) + place % recordsPerBlock_;
    }

    void SetError(ErrorWord error) { error_ = error; }
    void DropRecordsFrom(int32_t place) { count_ = std::min(count_, place); }

private:
    int32_t blockCount_ = 0;
    int32_t recordsPerBlock_;
    int32_t count_ = 0;
    int32_t cursor_ = 0;
    ErrorWord error_ = ErrorWord::None;
    std::array<TStorageBlock, kMaxBlocks> blocks_;
};
