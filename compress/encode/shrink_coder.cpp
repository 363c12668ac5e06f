/*
 * Codes the input as LZW, holding the strings as a tree of nodes indexed by code, with children
 * linked through siblings. CodeByte extends the current string while the tree knows it; otherwise
 * it sends the string's code, adds the longer string and starts again from the new byte. For
 * "abab" this gives 97, 98 and 257. The unused nodes form a chain from nextFree_, and kNoCode
 * there means that the table is full.
 */
#include "compress/encode/shrink_coder.h"

#include <bitset>

CoderError TShrinkCoder::shr_setup(size_t workCapacity) {
    shr_clear();
    if (!codes_.emplace(workCapacity, TCoder_ReadWrite::Growable).Open()) return CoderError::NoMemory;
    writer_.emplace(*codes_);
    InitShrinkTable();
    current_ = kNoCode;
    width_ = kFirstCodeWidth;
    return CoderError::None;
}

void TShrinkCoder::InitShrinkTable() {
    nodes_.assign(kCodeCount, {});
    // The last node keeps kNoCode as its child, which ends the free chain.
    for (uint16_t code = kFirstStringCode; code + 1 < kCodeCount; ++code) nodes_[code].child = code + 1;
    nextFree_ = kFirstStringCode;
}

void TShrinkCoder::shr_p1(ByteView piece) {
    for (const uint8_t byte : piece) CodeByte(byte);
}

void TShrinkCoder::CodeByte(uint8_t byte) {
    if (current_ == kNoCode) {
        current_ = byte;
        return;
    }
    // A table that has just become full is cleared at once, while the current string is still a single byte,
    // which the clearing cannot free.
    const bool full = nextFree_ == kNoCode;
    if (const uint16_t longer = full ? kNoCode : FindChild(current_, byte); longer != kNoCode) {
        current_ = longer;
        return;
    }
    // The code must go out before the clear command, and the clearing must come before the new
    // string, which needs a free node.
    PutShrinkCode(current_);
    if (full) {
        PutCommand(kPartialClearCommand);
        PartialClearShrinkTable();
    }
    AddShrinkNode(current_, byte);
    current_ = byte;
    // Once 511 is handed out, the next free code is 512 and no longer fits 9 bits. The command
    // itself still goes out at the old width.
    if (width_ < kLastCodeWidth && nextFree_ >= 1 << width_) {
        PutCommand(kWidenCommand);
        ++width_;
    }
}

void TShrinkCoder::PutCommand(uint16_t command) {
    PutShrinkCode(kControlCode);
    PutShrinkCode(command);
}

uint16_t TShrinkCoder::FindChild(uint16_t parent, uint8_t byte) const {
    uint16_t code = nodes_[parent].child;
    while (code != kNoCode && nodes_[code].byte != byte) code = nodes_[code].sibling;
    return code;
}

void TShrinkCoder::AddShrinkNode(uint16_t parent, uint8_t byte) {
    const uint16_t code = nextFree_;
    // The link to the next free node sits in `child`, so it must be read before the node is reset.
    nextFree_ = nodes_[code].child;
    nodes_[code] = {.byte = byte};

    uint16_t* link = &nodes_[parent].child;
    while (*link != kNoCode) link = &nodes_[*link].sibling;
    *link = code;
}

void TShrinkCoder::PartialClearShrinkTable() {
    // The leaves are marked before any link changes; otherwise a string that loses its last child
    // here would be freed too. The table must be full on entry, since a free node has no place in
    // this marking.
    std::bitset<kCodeCount> isLeaf;
    for (uint16_t code = kFirstStringCode; code < kCodeCount; ++code)
        isLeaf[code] = nodes_[code].child == kNoCode;

    // The links of the leaves themselves stay intact during this pass, because the way to the next
    // surviving sibling leads through them.
    const auto skipLeaves = [&](uint16_t& link) {
        while (link != kNoCode && isLeaf[link]) link = nodes_[link].sibling;
    };
    for (uint16_t code = 0; code < kCodeCount; ++code) {
        if (isLeaf[code]) continue;
        skipLeaves(nodes_[code].child);
        skipLeaves(nodes_[code].sibling);
    }

    // Going downwards leaves the lowest free code at the head of the chain, the order in which
    // codes are handed out.
    for (uint16_t code = kCodeCount - 1; code >= kFirstStringCode; --code) {
        if (!isLeaf[code]) continue;
        nodes_[code].child = nextFree_;
        nextFree_ = code;
    }
}

CoderError TShrinkCoder::shr_size(uint32_t& payloadSize) {
    // The last string is still unsent here; after empty input there is none.
    if (current_ != kNoCode) PutShrinkCode(current_);
    FreeShrinkTable();
    if (!writer_->FlushBits()) return CoderError::ShortWrite;
    payloadSize = static_cast<uint32_t>(codes_->Length());
    return CoderError::None;
}

CoderError TShrinkCoder::shr_p2(TCoder_ReadWrite& output) {
    return CopyStream(*codes_, output) ? CoderError::None : CoderError::ShortWrite;
}

void TShrinkCoder::shr_clear() {
    FreeShrinkTable();
    // The writer was made on the stream, so it goes first.
    writer_.reset();
    codes_.reset();
}
