// TImplodeCoder: the two passes of the implode method. The first finds the matches, and from their counts
// follows the exact size of the payload; the second sends them.
//
// The stages run in order: imp_setup, imp_p1 for each piece, imp_size and, if the method wins, imp_p2. One
// that is out of order fails, with a line on the standard error stream.
#pragma once

#include <memory>

#include "compress/encode/coder_error.h"
#include "compress/encode/implode_variant.h"
#include "compress/encode/match_finder.h"

class TImplodeCoder {
public:
    CoderError imp_setup(size_t inputLength, size_t workCapacity, int level = TMatchFinder::kBestLevel);
    CoderError imp_p1(ByteView piece);
    /// Ends the input.
    CoderError imp_size(uint32_t& payloadSize, uint16_t& flags);
    CoderError imp_p2(TCoder_ReadWrite& output);
    void imp_clear() { *this = {}; }

private:
    enum State { Idle, Feeding, Sized, Written };

    bool Advance(const char* stage, State from, State to);

    State state_ = Idle;
    uint16_t dictionaryFlag_ = 0;
    std::unique_ptr<TMatchRecords> records_;
    std::unique_ptr<TMatchFinder> finder_;
    std::optional<TImplodeVariant> variant_;
};
