// What a test can see of the memory that a process holds.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

/// The bytes in use in all of the process's heaps, from which the C library and global memory take theirs.
/// Wine keeps its GDI objects elsewhere: they are counted in their owners.
inline int64_t HeapBytesInUse() {
    std::vector<HANDLE> heaps(64);
    heaps.resize(std::min<size_t>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size()));
    int64_t used = 0;
    for (const HANDLE heap : heaps) {
        HeapLock(heap);
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) used += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return used;
}
