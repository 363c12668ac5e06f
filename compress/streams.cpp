/*
 * Keeps input and output in memory blocks behind a read position that both streams advance through
 * ReadFrom. The writable stream allocates its block when constructed, so Open merely reports
 * whether that worked. Its position never passes its length, nor its length the capacity, and the
 * subtractions in reading and writing rely on this.
 */
#include "compress/streams.h"

#include <algorithm>
#include <utility>

namespace {

size_t ReadFrom(ByteView bytes, size_t& position, ByteSpan destination) {
    // The position must not lie past the end, or the difference would wrap round to a huge count.
    // Closing a stream therefore also sets its position to 0.
    const size_t count = std::min(destination.size(), bytes.size() - position);
    MemCopy(destination.data(), bytes.data() + position, count);
    position += count;
    return count;
}

/// No block, and no message, for a capacity past the most.
TCountedBlock StreamBlock(uint64_t capacity) {
    if (capacity > TCoder_ReadWrite::kMostCapacity) return {};
    return TCountedBlock(static_cast<int64_t>(capacity) + TCoder_ReadWrite::kSlack);
}

}  // namespace

bool TCoder_ReadableOnly::Attach(HGLOBAL block, uint32_t length, bool owns) {
    Close();
    // The block is adopted before its length is checked, so that one that is too short is still
    // freed on closing.
    if (owns) owned_ = TCountedBlock::Adopt(block, length);
    bytes_ = lock_.emplace(block).First(length);
    return bytes_.size() == length;
}

bool TCoder_ReadableOnly::LoadFile(const std::string& path) {
    Close();
    owned_ = ReadFileToBlock(path);
    bytes_ = owned_.Span();
    return static_cast<bool>(owned_);
}

void TCoder_ReadableOnly::Close() {
    // The lock must go before the block that it holds.
    lock_.reset();
    owned_ = {};
    bytes_ = {};
    position_ = 0;
}

size_t TCoder_ReadableOnly::Read(ByteSpan destination) {
    return ReadFrom(bytes_, position_, destination);
}

TCoder_ReadWrite::TCoder_ReadWrite(size_t capacity, Growth growth, size_t most)
    : block_(StreamBlock(capacity)),
      capacity_(capacity),
      growth_(growth),
      most_(std::min(most, kMostCapacity)) {}

bool TCoder_ReadWrite::Open() {
    position_ = length_ = 0;
    closed_ = !block_;
    return !closed_;
}

void TCoder_ReadWrite::Reopen() {
    closed_ = !block_;
}

void TCoder_ReadWrite::Close() {
    closed_ = true;
    position_ = 0;
}

bool TCoder_ReadWrite::GrowTo(uint64_t needed) {
    // This refusal does not set outOfMemory_, so a smaller write may still succeed.
    if (needed > most_) return false;
    // Starting from 0, the doubling would never end. From 4096, a need of 10000 gives 16384.
    uint64_t capacity = std::max<uint64_t>(capacity_, 1);
    while (capacity < needed) capacity *= 2;
    capacity = std::min<uint64_t>(capacity, most_);
    TCountedBlock grown = StreamBlock(capacity);
    if (!grown) {
        outOfMemory_ = true;
        return false;
    }
    // The copy takes the whole length, not just the part up to the position, which may have been
    // moved back.
    MemCopy(grown.Span().data(), block_.Span().data(), length_);
    block_ = std::move(grown);
    capacity_ = static_cast<size_t>(capacity);
    return true;
}

size_t TCoder_ReadWrite::Write(ByteView bytes) {
    if (closed_ || outOfMemory_) return 0;
    // The sum has 64 bits, so that it cannot wrap where size_t has 32.
    const uint64_t end = uint64_t{position_} + bytes.size();
    if (end > capacity_ && growth_ == Growable && !GrowTo(end)) return 0;

    // Only a fixed stream can be cut short here; a growable one has room by now.
    const size_t count = std::min(bytes.size(), capacity_ - position_);
    MemCopy(block_.Span().data() + position_, bytes.data(), count);
    position_ += count;
    // Overwriting after a Seek leaves the length as it was unless the write runs past it.
    length_ = std::max(length_, position_);
    return count;
}

size_t TCoder_ReadWrite::Read(ByteSpan destination) {
    return ReadFrom(block_.Span().first(Length()), position_, destination);
}

bool TCoder_ReadWrite::Seek(size_t position) {
    if (closed_ || position > length_) return false;
    position_ = position;
    return true;
}

TCountedBlock TCoder_ReadWrite::Detach() {
    block_.Shorten(static_cast<uint32_t>(std::exchange(length_, 0)));
    Close();
    return std::move(block_);
}
