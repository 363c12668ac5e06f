// The one bounded reader of outside bytes.
//
// A read that does not fit yields zeros or nothing, and so does every read after it. Read the whole
// structure, ask Ok() once, and only then put anything in place.
#pragma once

#include "foundation/bytes.h"

class TByteReader {
public:
    explicit TByteReader(ByteView bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    size_t Position() const { return position_; }
    size_t Remaining() const { return ok_ ? bytes_.size() - position_ : 0; }

    /// Fails the reader unless the condition holds: for what only the caller can check.
    void Require(bool condition) { ok_ = ok_ && condition; }

    /// The next `count` bytes, still in the reader's buffer.
    ByteView Take(uint64_t count) {
        Require(count <= Remaining());
        if (!ok_) return {};
        const ByteView taken = bytes_.subspan(position_, static_cast<size_t>(count));
        position_ += taken.size();
        return taken;
    }

    void Skip(uint64_t count) { Take(count); }

    template <PlainRecord T>
    T Read() {
        T record{};
        const ByteView taken = Take(sizeof(T));
        MemCopy(&record, taken.data(), taken.size());
        return record;
    }

    /// No memory is taken for a count that the bytes cannot hold.
    template <PlainRecord T>
    std::vector<T> Array(uint32_t count) {
        const ByteView taken = Take(uint64_t{count} * sizeof(T));
        std::vector<T> records(taken.size() / sizeof(T));
        MemCopy(records.data(), taken.data(), taken.size());
        return records;
    }

    /// An array behind its count.
    template <PlainRecord T, class Count = uint32_t>
    std::vector<T> CountedArray() {
        return Array<T>(static_cast<uint32_t>(Read<Count>()));
    }

private:
    ByteView bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};
