/*
 * Drives the implode method through its stages and owns what they share. The match finder is built
 * on the records, which outlast it as a source: the trees are built from them, and the second pass
 * reads them again instead of the input. A state is checked and advanced at each stage, so a call
 * that comes too early or twice is turned away.
 */
#include "compress/encode/implode_coder.h"

#include <cstdio>

namespace {

/// A shorter input gains less from the large dictionary than the longer distances cost.
constexpr size_t kShortestForLargeDictionary = 5632;

constexpr int kBadMatchFinderParameters = 3;

}  // namespace

bool TImplodeCoder::Advance(const char* stage, State from, State to) {
    if (state_ != from) {
        std::fprintf(stderr, "\n%s called with wrong state %d", stage, state_);
        return false;
    }
    state_ = to;
    return true;
}

CoderError TImplodeCoder::imp_setup(size_t inputLength, size_t workCapacity, int level) {
    // Checked before the state moves, so a bad level leaves the coder as it was.
    if (level < 0 || level > TMatchFinder::kBestLevel) {
        std::fprintf(stderr, "\nZE_MAP(%d)", kBadMatchFinderParameters);
        return CoderError::Internal;
    }
    if (!Advance("imp_setup", Idle, Feeding)) return CoderError::Internal;

    dictionaryFlag_ = inputLength < kShortestForLargeDictionary ? 0 : kLargeDictionaryFlag;
    const int lowBits = LowDistanceBits(dictionaryFlag_);
    records_ = std::make_unique<TMatchRecords>(workCapacity, lowBits);
    if (!records_->Open()) {
        // Back to Idle, so that imp_setup can be called again.
        imp_clear();
        return CoderError::NoMemory;
    }
    // The limit matches the longest distance the decoder can form: the highest high part, all low
    // bits set, plus 1.
    finder_ = std::make_unique<TMatchFinder>(*records_, kMatchValues << lowBits, level);
    return CoderError::None;
}

CoderError TImplodeCoder::imp_p1(ByteView piece) {
    if (!Advance("imp_p1", Feeding, Feeding)) return CoderError::Internal;
    finder_->FeedMatchFinder(piece);
    return CoderError::None;
}

CoderError TImplodeCoder::imp_size(uint32_t& payloadSize, uint16_t& flags) {
    if (!Advance("imp_size", Feeding, Sized)) return CoderError::Internal;
    finder_->FinishMatchFinder();
    if (!records_->Finish()) return CoderError::ShortWrite;
    variant_ = TImplodeVariant::BuildTrees(*records_, dictionaryFlag_);
    if (!variant_) return CoderError::Internal;
    payloadSize = static_cast<uint32_t>(variant_->PayloadSize());
    flags = variant_->Flags();
    return CoderError::None;
}

CoderError TImplodeCoder::imp_p2(TCoder_ReadWrite& output) {
    // The state is Sized even after an imp_size that failed, so the variant is tested too.
    if (!Advance("imp_p2", Sized, Written) || !variant_) return CoderError::Internal;
    const bool written = variant_->WriteTrees(output) && variant_->WriteCodedData(*records_, output);
    return written ? CoderError::None : CoderError::ShortWrite;
}
