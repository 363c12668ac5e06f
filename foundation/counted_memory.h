// The counted allocator: the source of every bulk buffer that passes between subsystems or to the host.
#pragma once

#include <windows.h>

#include <string>

#include "foundation/bytes.h"

/// A fixed, zero-filled block with at least 512 spare bytes behind the `size` asked for; the caller owns it.
/// For a size below 1 or above kLargestCountedSize, or when memory runs out, it tells the user and returns
/// null.
HGLOBAL rk_MemAlloc(int64_t size);

/// The largest size that rk_MemAlloc serves: with its spare bytes, the block still has a size that the
/// library's records can hold, a signed 32-bit number. A caller that takes a size from outside checks it
/// against this, since rk_MemAlloc shows a larger one to the user as a lack of memory.
constexpr int64_t kLargestCountedSize = INT32_MAX - 1023;

/// Frees a block and takes it off the count. Null on success, like GlobalFree; a null block is fine.
HGLOBAL rk_MemFree(HGLOBAL block);

/// The padded sizes of all blocks made, less those freed through rk_MemFree.
uint32_t CountedBytes();

/// Owns a counted block and knows how many of its bytes are content. Empty after any failure.
class TCountedBlock {
public:
    TCountedBlock() = default;
    /// A new block of zeros.
    explicit TCountedBlock(int64_t size);
    ~TCountedBlock() { rk_MemFree(handle_); }
    TCountedBlock(TCountedBlock&& other) noexcept;
    TCountedBlock& operator=(TCountedBlock&& other) noexcept;

    /// No bytes give no block, and no message.
    static TCountedBlock CopyOf(ByteView bytes);

    /// Takes over a block that came from rk_MemAlloc.
    static TCountedBlock Adopt(HGLOBAL handle, uint32_t size);

    explicit operator bool() const { return handle_ != nullptr; }
    HGLOBAL Handle() const { return handle_; }
    uint32_t Size() const { return size_; }

    /// The handle of a fixed block is its address, so this needs no lock.
    ByteSpan Span() const { return {static_cast<uint8_t*>(handle_), size_}; }

    /// Declares less of the block to be content.
    void Shorten(uint32_t size) { size_ = size < size_ ? size : size_; }

    /// Hands the block to the caller and leaves this owner empty.
    [[nodiscard]] HGLOBAL Release();

private:
    HGLOBAL handle_ = nullptr;
    uint32_t size_ = 0;
};

/// The whole file; empty when it cannot be opened or read. An empty file is reported as rk_MemAlloc(0) is.
TCountedBlock ReadFileToBlock(const std::string& path);

/// Opens `count` zero bytes in front of the content. False, with the block as it was, when memory runs out.
bool GrowBlockFront(TCountedBlock& block, uint32_t count);
