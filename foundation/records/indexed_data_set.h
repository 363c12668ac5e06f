// Record sets that keep several sort orders, called indexes, of the same records side by side.
//
// Fill the set, Reindex, then read it in order. Add and Clear end the indexed state; changing a key in place
// re-sorts nothing. A list class derives from TPtrIndexedDataSet and supplies Compare; its record has a
// member `T* links[n]`, whose length is the number of indexes.
#pragma once

#include <type_traits>

#include "foundation/records/quick_sort.h"

template <class T>
class TIndexedDataSet : public TQuickSort<T> {
public:
    TIndexedDataSet(int32_t recordsPerBlock, int32_t highestIndex)
        : TQuickSort<T>(recordsPerBlock), highestIndex_(std::max(highestIndex, 0)) {}

    T* Add() override {
        this->SetIndexed(false);
        return TDataSet<T>::Add();
    }

    T* Get(int32_t position) const override {
        return this->IsIndexed() ? this->RecordAt(currentIndex_, position) : this->Stored(position);
    }

    void Clear() override {
        TDataSet<T>::Clear();
        this->SetIndexed(false);
    }

    int32_t LastPosition(int32_t) const override { return this->StoredCount() - 1; }

    int32_t HighestIndex() const { return highestIndex_; }

    /// The index that Get follows. One that the set does not have means 0.
    int32_t CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(int32_t index) { currentIndex_ = index >= 0 && index <= highestIndex_ ? index : 0; }

    void Reindex() {
        BeforeReindex();
        this->SetIndexed(false);
        for (int32_t place = 0; place < this->StoredCount(); ++place) EnterRecord(place);
        for (int32_t index = 0; index <= highestIndex_; ++index) this->Sort(index);
        this->SetIndexed(true);
        AfterReindex();
    }

    /// Appends a copy and, while indexed, puts it before all equal records of every index. Null on failure.
    T* InsertSorted(const T& value) {
        T* record = TDataSet<T>::Add();
        if (!record) return nullptr;
        this->Set(record, value);
        if (!this->IsIndexed()) return record;

        EnterRecord(this->StoredCount() - 1);
        for (int32_t index = 0; index <= highestIndex_; ++index) {
            const int32_t last = this->LastPosition(index);
            if (this->RecordAt(index, last) != record) continue;
            int32_t target = last;
            this->FindFirstAtLeast(index, *record, target, last - 1);
            for (int32_t position = last; position > target; --position)
                this->Swap(index, position - 1, position);
        }
        return record;
    }

    /// Removes Get(position). The one operation that moves records: pointers to later ones go stale. A record
    /// that the set does not store, as a stale link may show, stays where it is.
    void Delete(int32_t position) {
        const T* record = Get(position);
        if (!record) return;
        int32_t place = 0;
        while (this->Stored(place) && this->Stored(place) != record) ++place;
        this->RemoveAt(place);
        if (this->IsIndexed()) Reindex();
    }

protected:
    virtual void BeforeReindex() {}
    virtual void AfterReindex() {}
    /// Puts the record at this storage place at the end of its indexes.
    virtual void EnterRecord(int32_t place) = 0;

private:
    int32_t currentIndex_ = 0;
    int32_t highestIndex_;
};

/// Keeps the orders inside the records. Link k of the record stored at place p names the record at position p
/// of index k, so a record's links say nothing about that record: overwriting a whole record of an indexed
/// set, links and all, breaks the set until the next Reindex.
template <class T>
class TPtrIndexedDataSet : public TIndexedDataSet<T> {
public:
    static constexpr int32_t kIndexes = std::extent_v<decltype(T::links)>;

    explicit TPtrIndexedDataSet(int32_t recordsPerBlock = 0)
        : TIndexedDataSet<T>(recordsPerBlock, kIndexes - 1) {}

    T* RecordAt(int32_t index, int32_t position) const override {
        T* holder = this->Stored(position);
        return holder ? LinkArray(*holder)[index] : nullptr;
    }

protected:
    static T** LinkArray(T& record) { return record.links; }
    T*& Link(int32_t index, int32_t position) const { return LinkArray(*this->Address(position))[index]; }

    void EnterRecord(int32_t place) override {
        T* record = this->Address(place);
        std::fill_n(LinkArray(*record), kIndexes, record);
    }

    void Swap(int32_t index, int32_t i, int32_t j) override { std::swap(Link(index, i), Link(index, j)); }
};
