/*
 * Keeps a file in one growing memory block, or reads bytes that stay the caller's. Write and Seek
 * get room through Lengthen, which refuses attached bytes and, after one failed allocation,
 * everything else until Clear. TakeBlock then gives an empty block instead of a file with a part
 * missing.
 */
#include "imaging/tiff/file_mapper.h"

#include <algorithm>

namespace {

constexpr int64_t kCapacityStep = 1'000'000;
constexpr int64_t kSpareBytes = 5;

/// Beyond the end of any file, yet safe to add up.
constexpr int64_t kFarthestSeek = int64_t{1} << 40;

}  // namespace

void TFileMapper::Attach(ByteView bytes) {
    Clear();
    attached_ = bytes;
}

bool TFileMapper::Lengthen(int64_t length) {
    if (attached_ || failed_) return false;
    // Capacity is a whole number of steps: at 1,000,000 bytes, a length of 999,995 plus 5 reaches
    // it, and 2,000,000 are allocated.
    if (length + kSpareBytes >= block_.Size()) {
        TCountedBlock grown(((length + kSpareBytes) / kCapacityStep + 1) * kCapacityStep);
        failed_ = !grown;
        if (failed_) return false;
        MemCopy(grown.Span().data(), block_.Span().data(), length_);
        block_ = std::move(grown);
    }
    length_ = std::max(length_, static_cast<uint32_t>(length));
    return true;
}

size_t TFileMapper::Write(ByteView bytes) {
    const int64_t end = position_ + static_cast<int64_t>(bytes.size());
    if (!Lengthen(end)) return 0;
    MemCopy(block_.Span().data() + position_, bytes.data(), bytes.size());
    position_ = end;
    return bytes.size();
}

size_t TFileMapper::Read(ByteSpan bytes) {
    // A position past the end leaves an empty rest, so nothing is read.
    const ByteView rest = Content().subspan(static_cast<size_t>(std::min(position_, Length())));
    const size_t count = std::min(bytes.size(), rest.size());
    MemCopy(bytes.data(), rest.data(), count);
    position_ += count;
    return count;
}

int64_t TFileMapper::Seek(int64_t offset, Origin origin) {
    const int64_t base = origin == Origin::Start ? 0 : origin == Origin::Current ? position_ : Length();
    // The offset is clamped before the sum, which then cannot overflow: 150 back from the end of
    // 100 bytes gives 0.
    position_ = std::clamp(offset, -base, kFarthestSeek - base) + base;
    if (position_ > Length()) Lengthen(position_);
    return position_;
}

TCountedBlock TFileMapper::TakeBlock() {
    TCountedBlock block = failed_ ? TCountedBlock() : std::move(block_);
    block.Shorten(length_);
    Clear();
    return block;
}
