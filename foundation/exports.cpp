// The exported memory functions.
#include "foundation/counted_memory.h"
#include "foundation/global_memory.h"
#include "pg_pane2.h"

namespace {

/// No bytes when the range does not lie inside the block.
ByteSpan RangeOf(const TLockedBlock& block, int32_t offset, int32_t count) {
    if (offset < 0 || count <= 0) return {};
    const ByteSpan front = block.First(static_cast<uint64_t>(offset) + static_cast<uint64_t>(count));
    return front.empty() ? front : front.subspan(offset);
}

}  // namespace

uint32_t WINAPI rk_GetMemStatus() {
    return CountedBytes();
}

void WINAPI PG_MEM_COPY_GH_TO_PTR(HGLOBAL block, int32_t offset, int32_t count, void* memory) {
    const TLockedBlock lock(block);
    const ByteSpan range = RangeOf(lock, offset, count);
    if (memory) MemCopy(memory, range.data(), range.size());
}

void WINAPI PG_MEM_COPY_PTR_TO_GH(HGLOBAL block, int32_t offset, int32_t count, const void* memory) {
    const TLockedBlock lock(block);
    const ByteSpan range = RangeOf(lock, offset, count);
    if (memory) MemCopy(range.data(), memory, range.size());
}
