#include "foundation/spare_blocks.h"

#include <array>
#include <atomic>
#include <cstring>
#include <utility>

#include "foundation/global_memory.h"

namespace {

/// About 8 MB: what one page's lists and knowledge bases need.
constexpr size_t kMostSpares = 112;

/// A native program's allocator keeps its pages anyway, and the sanitizers should see every block freed.
#ifdef _WIN32
constexpr bool kKeepsSpares = true;
#else
constexpr bool kKeepsSpares = false;
#endif

/// The sizes of a list's usual block, in both builds.
constexpr bool IsWorthKeeping(uint64_t size) {
    return kKeepsSpares && size >= 32 * 1024 && size <= 128 * 1024;
}

/// A thread that finds it busy does without it.
class TSpareBlocks {
public:
    /// Stays busy afterwards, for the lists that end later still.
    ~TSpareBlocks() {
        if (busy_.test_and_set()) return;
        while (count_ > 0) GlobalFree(spares_[--count_].block);
    }

    HGLOBAL Take(uint64_t size) {
        if (busy_.test_and_set()) return nullptr;
        HGLOBAL block = nullptr;
        for (size_t i = count_; i-- > 0 && !block;) {
            if (spares_[i].size == size) block = std::exchange(spares_[i], spares_[--count_]).block;
        }
        busy_.clear();
        return block;
    }

    bool Keep(HGLOBAL block, uint64_t size) {
        if (busy_.test_and_set()) return false;
        const bool hasRoom = count_ != kMostSpares;
        if (hasRoom) spares_[count_++] = {block, size};
        busy_.clear();
        return hasRoom;
    }

private:
    struct TSpare {
        HGLOBAL block;
        uint64_t size;
    };

    std::atomic_flag busy_;
    size_t count_ = 0;
    std::array<TSpare, kMostSpares> spares_{};
};

constinit TSpareBlocks spareBlocks;

}  // namespace

HGLOBAL TakeSpareBlock(uint64_t size) {
    const HGLOBAL block = IsWorthKeeping(size) ? spareBlocks.Take(size) : nullptr;
    if (block) std::memset(TLockedBlock(block).Span().data(), 0, static_cast<size_t>(size));
    return block;
}

void RetireBlock(HGLOBAL block) {
    const uint64_t size = GlobalSize(block);
    if (!IsWorthKeeping(size) || !spareBlocks.Keep(block, size)) GlobalFree(block);
}
