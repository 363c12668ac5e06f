/*
 * Allocates global memory and keeps it locked, for a scope in TLockedBlock and for the owner's
 * lifetime in TStorageBlock. A storage block is looked for among the spare blocks first, then
 * asked of the system, and goes back through RetireBlock when released.
 */
#include "foundation/global_memory.h"

#include <limits>
#include <utility>

#include "foundation/fault_hook.h"
#include "foundation/spare_blocks.h"

namespace {

/// Every size in the library's records is a signed 32-bit number, in the 64-bit build too.
constexpr uint64_t kLargestBlock = std::numeric_limits<int32_t>::max();

// Counts against the limit too, so the largest request the system is asked to meet is 2147483637
// bytes.
constexpr uint64_t kStorageSlack = 10;

}  // namespace

HGLOBAL AllocateGlobal(UINT flags, uint64_t size) {
    if (FaultInjected(FaultPoint::Allocation, size) || size > kLargestBlock) return nullptr;
    // The limit was checked on all 64 bits; a 32-bit SIZE_T would turn 4294967297 into 1.
    return GlobalAlloc(flags, static_cast<SIZE_T>(size));
}

TLockedBlock::TLockedBlock(HGLOBAL block) : block_(block) {
    if (auto* address = block ? static_cast<uint8_t*>(GlobalLock(block)) : nullptr) {
        bytes_ = {address, GlobalSize(block)};
    }
}

TLockedBlock::~TLockedBlock() {
    // An address is there only if the lock succeeded, so a failed lock is not paired with an
    // unlock.
    if (bytes_.data()) GlobalUnlock(block_);
}

TStorageBlock::TStorageBlock(TStorageBlock&& other) noexcept {
    *this = std::move(other);
}

TStorageBlock& TStorageBlock::operator=(TStorageBlock&& other) noexcept {
    // The source receives this object's former block and frees it when it ends or is reused.
    std::swap(handle_, other.handle_);
    std::swap(address_, other.address_);
    return *this;
}

ErrorWord TStorageBlock::Allocate(uint64_t size) {
    Free();
    // A test that injects faults counts on every allocation reaching the system.
    if (!faultHook) handle_ = TakeSpareBlock(size + kStorageSlack);
    if (!handle_) handle_ = AllocateGlobal(GMEM_MOVEABLE | GMEM_ZEROINIT, size + kStorageSlack);
    if (!handle_) return ErrorWord::AllocationFailed;
    address_ = GlobalLock(handle_);
    if (address_) return ErrorWord::None;
    Free();
    return ErrorWord::LockFailed;
}

void TStorageBlock::Release() {
    // After a failed lock the address is null, and the block is retired without an unlock.
    if (std::exchange(address_, nullptr)) GlobalUnlock(handle_);
    RetireBlock(std::exchange(handle_, nullptr));
}
