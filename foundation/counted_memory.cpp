#include "foundation/counted_memory.h"

#include <atomic>
#include <utility>

#include "foundation/code_page.h"
#include "foundation/file.h"
#include "foundation/global_memory.h"
#include "foundation/message_box.h"

namespace {

constexpr uint64_t kGranule = 512;

constexpr uint64_t Padded(int64_t size) {
    return (static_cast<uint64_t>(size) + 2 * kGranule - 1) / kGranule * kGranule;
}
static_assert(Padded(kLargestCountedSize) <= INT32_MAX && Padded(kLargestCountedSize + 1) > INT32_MAX);

/// The library runs on one thread, but the trainer drives it from several.
std::atomic<uint32_t> bytesInUse = 0;

}  // namespace

HGLOBAL rk_MemAlloc(int64_t size) {
    if (size <= 0) {
        ShowMessage("Próba przydzielenia ujemnej pamięci"_cp, "BŁĄD"_cp);
        return nullptr;
    }
    const uint64_t padded = Padded(size);
    const HGLOBAL block = AllocateGlobal(GPTR, padded);
    if (!block) {
        ShowMessage("Brak pamięci!!!\nZabrakło "_cp + std::to_string(padded / 1024) + " KB", "UWAGA");
        return nullptr;
    }
    bytesInUse += static_cast<uint32_t>(padded);
    return block;
}

HGLOBAL rk_MemFree(HGLOBAL block) {
    if (!block) return nullptr;
    bytesInUse -= static_cast<uint32_t>(GlobalSize(block));
    return GlobalFree(block);
}

TCountedBlock::TCountedBlock(int64_t size)
    : handle_(rk_MemAlloc(size)), size_(handle_ ? static_cast<uint32_t>(size) : 0) {}

TCountedBlock::TCountedBlock(TCountedBlock&& other) noexcept {
    *this = std::move(other);
}

TCountedBlock& TCountedBlock::operator=(TCountedBlock&& other) noexcept {
    const uint32_t size = other.size_;
    rk_MemFree(std::exchange(handle_, other.Release()));
    size_ = size;
    return *this;
}

TCountedBlock TCountedBlock::CopyOf(ByteView bytes) {
    if (bytes.empty()) return {};
    TCountedBlock copy(static_cast<int64_t>(bytes.size()));
    MemCopy(copy.Span().data(), bytes.data(), copy.Size());
    return copy;
}

TCountedBlock TCountedBlock::Adopt(HGLOBAL handle, uint32_t size) {
    TCountedBlock block;
    block.handle_ = handle;
    block.size_ = handle ? size : 0;
    return block;
}

HGLOBAL TCountedBlock::Release() {
    size_ = 0;
    return std::exchange(handle_, nullptr);
}

TCountedBlock ReadFileToBlock(const std::string& path) {
    TRK_File file = TRK_File::OpenToRead(path);
    if (!file) return {};
    TCountedBlock block(file.Length());
    if (!file.Read(block.Span())) return {};
    return block;
}

bool GrowBlockFront(TCountedBlock& block, uint32_t count) {
    TCountedBlock grown(int64_t{block.Size()} + count);
    if (!grown) return false;
    MemCopy(grown.Span().data() + count, block.Span().data(), block.Size());
    block = std::move(grown);
    return true;
}

uint32_t CountedBytes() {
    return bytesInUse;
}
