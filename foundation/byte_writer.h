// Builds the bytes of a block or file: the counterpart of TByteReader.
#pragma once

#include <ranges>
#include <utility>

#include "foundation/bytes.h"

class TByteWriter {
public:
    void Put(ByteView bytes) {
        const size_t end = bytes_.size();
        bytes_.resize(end + bytes.size());
        MemCopy(bytes_.data() + end, bytes.data(), bytes.size());
    }

    template <PlainRecord T>
    void Write(const T& record) {
        Put(BytesOf(record));
    }

    template <class Records>
    void Array(const Records& records) {
        for (const auto& record : records) Write(record);
    }

    /// An array behind its count.
    template <class Count = uint32_t, class Records>
    void CountedArray(const Records& records) {
        Write(static_cast<Count>(std::ranges::distance(records)));
        Array(records);
    }

    size_t Size() const { return bytes_.size(); }
    ByteView View() const { return bytes_; }
    Bytes Release() { return std::exchange(bytes_, {}); }

private:
    Bytes bytes_;
};
