// Arrays of a size fixed at construction, in one block, and tables of cells over them.
//
// Access outside never fails loudly, so that code may probe beyond a picture or a grid. An array whose block
// could not be had has capacity 0: look at Error() after construction.
#pragma once

#include <algorithm>
#include <utility>

#include "foundation/global_memory.h"

template <class K, PlainRecord V>
class TDataArray {
public:
    /// `count` elements of zero bytes.
    explicit TDataArray(int64_t count) {
        const bool fits = std::in_range<K>(count) && count >= 0 && std::in_range<int32_t>(count);
        error_ =
            fits ? block_.Allocate(static_cast<uint64_t>(count) * sizeof(V)) : ErrorWord::AllocationFailed;
        if (error_ == ErrorWord::None) capacity_ = static_cast<K>(count);
    }

    TDataArray(int64_t count, const V& value) : TDataArray(count) { std::ranges::fill(Elements(), value); }

    TDataArray(const TDataArray& other) : TDataArray(other.capacity_) {
        MemCopy(block_.Address(), other.block_.Address(), Elements().size_bytes());
    }
    TDataArray& operator=(const TDataArray&) = delete;

    ErrorWord Error() const { return error_; }
    K Capacity() const { return capacity_; }
    std::span<V> Elements() const {
        return {static_cast<V*>(block_.Address()), static_cast<size_t>(capacity_)};
    }

    /// Null outside the array.
    V* At(K index) const {
        using TUnsigned = std::make_unsigned_t<K>;
        const bool inside = static_cast<TUnsigned>(index) < static_cast<TUnsigned>(capacity_);
        return inside ? static_cast<V*>(block_.Address()) + index : nullptr;
    }

    /// Element 0 outside the array; a spare element when there is not even that.
    V& Ref(K index) const {
        if (V* element = At(index)) return *element;
        return capacity_ != 0 ? Elements().front() : spare_;
    }

private:
    ErrorWord error_;
    TStorageBlock block_;
    K capacity_ = 0;
    mutable V spare_{};
};

/// Cell (column, row) is element column + columns × row.
template <PlainRecord T>
class TABSCellTab : public TDataArray<int32_t, T> {
public:
    TABSCellTab(int32_t columns, int32_t rows)
        : TDataArray<int32_t, T>(int64_t{columns} * rows), columns_(columns), rows_(rows) {}

    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }

    /// Null outside the table.
    T* CellAt(int32_t column, int32_t row) const {
        const bool inside = column >= 0 && column < columns_ && row >= 0 && row < rows_;
        return inside && this->Capacity() != 0 ? this->At(column + columns_ * row) : nullptr;
    }

    /// A zero cell outside the table.
    T GetCell(int32_t column, int32_t row) const {
        const T* cell = CellAt(column, row);
        return cell ? *cell : T{};
    }

    /// Does nothing outside the table.
    void SetCell(int32_t column, int32_t row, const T& value) {
        if (T* cell = CellAt(column, row)) *cell = value;
    }

private:
    int32_t columns_;
    int32_t rows_;
};
