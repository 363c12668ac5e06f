// The two memory streams through which all input and output of the coders and decoders flows.
#pragma once

#include <optional>
#include <string>

#include "foundation/counted_memory.h"
#include "foundation/global_memory.h"

/// Reads somebody else's bytes.
class TCoder_ReadableOnly {
public:
    TCoder_ReadableOnly() = default;
    explicit TCoder_ReadableOnly(ByteView bytes) : bytes_(bytes) {}

    /// Reads the first `length` bytes of a block; if it `owns` the block, closing frees it. False, with
    /// nothing to read, when the block is shorter.
    bool Attach(HGLOBAL block, uint32_t length, bool owns);
    /// Reads a copy of a whole file.
    bool LoadFile(const std::string& path);
    void Close();

    size_t Length() const { return bytes_.size(); }
    /// The number of bytes copied: fewer than asked for only at the end.
    size_t Read(ByteSpan destination);
    void Rewind() { position_ = 0; }

private:
    TCountedBlock owned_;
    std::optional<TLockedBlock> lock_;
    ByteView bytes_;
    size_t position_ = 0;
};

/// Writes and reads a block of its own. It starts closed, and while closed it takes and gives nothing.
class TCoder_ReadWrite {
public:
    enum Growth { Fixed, Growable };

    /// Behind the capacity of every stream, and so of every block that the compressor hands out.
    static constexpr int64_t kSlack = 30000;
    /// The most that any stream holds.
    static constexpr size_t kMostCapacity = kLargestCountedSize - kSlack;

    /// A growable stream doubles its capacity as it needs, up to `most`, which is at most kMostCapacity.
    TCoder_ReadWrite(size_t capacity, Growth growth, size_t most = kMostCapacity);

    /// Empties the stream. False when it has no block, for lack of memory or after Detach.
    [[nodiscard]] bool Open();
    /// Opens a closed stream at its start, with what it held.
    void Reopen();
    void Close();

    /// The number of bytes taken. A fixed stream takes what fits; one that cannot grow, for lack of memory or
    /// past its most, takes nothing. Once memory has run out, it takes nothing more and asks for none, so
    /// that the user is told once.
    size_t Write(ByteView bytes);
    bool WriteAll(ByteView bytes) { return Write(bytes) == bytes.size(); }
    bool PutByte(uint8_t byte) { return WriteAll(BytesOf(byte)); }
    size_t Read(ByteSpan destination);

    /// These two count whole items.
    template <PlainRecord T>
    size_t WriteItems(std::span<const T> items) {
        return Write({reinterpret_cast<const uint8_t*>(items.data()), items.size_bytes()}) / sizeof(T);
    }
    template <PlainRecord T>
    size_t ReadItems(std::span<T> items) {
        return Read({reinterpret_cast<uint8_t*>(items.data()), items.size_bytes()}) / sizeof(T);
    }

    size_t Length() const { return closed_ ? 0 : length_; }
    size_t Position() const { return position_; }
    /// False, without moving, beyond the length and while closed.
    bool Seek(size_t position);
    void Rewind() { position_ = 0; }

    /// Hands out the block, whose Size() is the stream's length, and closes the stream for good.
    TCountedBlock Detach();

private:
    bool GrowTo(uint64_t needed);

    TCountedBlock block_;
    size_t capacity_;
    Growth growth_;
    size_t most_;
    size_t position_ = 0;
    size_t length_ = 0;
    bool closed_ = true;
    bool outOfMemory_ = false;
};

/// The size in which the coders take their input.
constexpr size_t kPieceSize = 4096;

/// Copies all of a stream, from its start. False when the output does not take it.
template <class Stream>
bool CopyStream(Stream& input, TCoder_ReadWrite& output) {
    uint8_t piece[kPieceSize];
    input.Rewind();
    while (const size_t size = input.Read(piece)) {
        if (!output.WriteAll({piece, size})) return false;
    }
    return true;
}
