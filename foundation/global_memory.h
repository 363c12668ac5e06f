// Win32 global memory: the one place that allocates it, a lock on somebody's block, and the owned, locked
// storage under the containers. Blocks that are exchanged come from counted_memory.h.
#pragma once

#include <windows.h>

#include "foundation/bytes.h"

/// GlobalAlloc; null on failure. The caller owns the block.
HGLOBAL AllocateGlobal(UINT flags, uint64_t size);

/// Keeps a block that somebody else owns locked for a scope. A null or invalid handle gives no bytes.
class TLockedBlock {
public:
    explicit TLockedBlock(HGLOBAL block);
    ~TLockedBlock();
    TLockedBlock(const TLockedBlock&) = delete;
    TLockedBlock& operator=(const TLockedBlock&) = delete;

    /// The whole block, at the size that the system reports.
    ByteSpan Span() const { return bytes_; }

    /// The first `size` bytes, for a size that the block's sender states; none when the block is smaller.
    ByteSpan First(uint64_t size) const {
        return size <= bytes_.size() ? bytes_.first(static_cast<size_t>(size)) : ByteSpan();
    }

private:
    HGLOBAL block_;
    ByteSpan bytes_;
};

/// The error word of the containers. Loaders pass it on as their own result.
enum class ErrorWord : int32_t {
    None = 0,
    AllocationFailed = 1,
    LockFailed = 2,
    AllBlocksInUse = 3,
    FileTooShort = 11,
    WrongHeaderSize = 12,
    WrongRecordSize = 13,
    WrongFileLength = 14,
    PathTooLong = 15,
    ReadFailed = 16,
    WriteFailed = 17,
    /// The records are all there but contradict each other.
    Inconsistent = 18,
};

/// A movable, zero-filled block that stays locked until its owner ends.
class TStorageBlock {
public:
    TStorageBlock() = default;
    ~TStorageBlock() { Free(); }
    TStorageBlock(TStorageBlock&& other) noexcept;
    TStorageBlock& operator=(TStorageBlock&& other) noexcept;

    /// Replaces the block by a new one. On failure there is no block.
    ErrorWord Allocate(uint64_t size);

    void Free() {
        if (handle_) Release();
    }

    HGLOBAL Handle() const { return handle_; }
    void* Address() const { return address_; }

private:
    void Release();

    HGLOBAL handle_ = nullptr;
    void* address_ = nullptr;
};
