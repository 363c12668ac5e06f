// TShrinkCoder: LZW into a stream of its own, so that the size is known before the method is chosen.
//
// The stages run in order: shr_setup, shr_p1 for each piece, shr_size and, if the method wins, shr_p2.
#pragma once

#include "compress/encode/bit_writer.h"
#include "compress/encode/coder_error.h"
#include "compress/shrink_format.h"

class TShrinkCoder {
public:
    CoderError shr_setup(size_t workCapacity);
    void shr_p1(ByteView piece);
    /// Ends the input.
    CoderError shr_size(uint32_t& payloadSize);
    CoderError shr_p2(TCoder_ReadWrite& output);
    void shr_clear();

private:
    /// A string. A free node is chained to the next free one through `child`.
    struct TNode {
        uint16_t child = kNoCode, sibling = kNoCode;
        uint8_t byte = 0;
    };

    void InitShrinkTable();
    void FreeShrinkTable() { nodes_ = {}; }
    void CodeByte(uint8_t byte);
    void PutShrinkCode(uint16_t code) { writer_->SendBits(code, width_); }
    void PutCommand(uint16_t command);
    uint16_t FindChild(uint16_t parent, uint8_t byte) const;
    void AddShrinkNode(uint16_t parent, uint8_t byte);
    void PartialClearShrinkTable();

    std::vector<TNode> nodes_;
    uint16_t nextFree_ = kNoCode;
    /// The longest string matched so far.
    uint16_t current_ = kNoCode;
    int width_ = kFirstCodeWidth;
    std::optional<TCoder_ReadWrite> codes_;
    std::optional<TBitWriter> writer_;
};
