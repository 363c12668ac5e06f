/*
 * Turns the input into literals and matches and hands them to the records. Each piece is copied
 * into the circular window, then InsertBytes steps through as many positions, 320 bytes behind the
 * copied end, entering each in its hash chain. Only where position_ meets nextDecision_ is the
 * chain searched and a record started; a short match waits in pending_ until the next position has
 * been searched. Finishing steps through the last 320 bytes, so it must come after all the input.
 */
#include "compress/encode/match_finder.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

/// A longer match than the first is taken at once; the second is the most candidates that a search tries.
constexpr struct {
    int lazyLimit, chainLimit;
} kLevels[] = {{2, 40},   {4, 80},   {5, 160},  {20, 160},  {20, 240},
               {20, 320}, {20, 480}, {20, 640}, {288, 640}, {288, 960}};
static_assert(std::size(kLevels) == TMatchFinder::kBestLevel + 1);

/// Data is binary when its first bytes hold more than so many that text seldom has.
constexpr size_t kSampleSize = 499;
constexpr int kMostOddBytesInText = 100;
constexpr int kBinaryChainDivisor = 4;

template <class Word>
Word Load(const uint8_t* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// `limit` is a multiple of 8.
int CommonLength(const uint8_t* a, const uint8_t* b, int limit) {
    for (int length = 0; length < limit; length += sizeof(uint64_t)) {
        const uint64_t difference = Load<uint64_t>(a + length) ^ Load<uint64_t>(b + length);
        // On a little-endian machine the lowest set bit lies in the first byte that differs: 24 to
        // 31 trailing zeros mean three equal bytes.
        if (difference) return length + std::countr_zero(difference) / 8;
    }
    return limit;
}

}  // namespace

TMatchFinder::TMatchFinder(TMatchRecords& records, int dictionarySize, int level)
    : records_(records),
      reach_(dictionarySize - kLongestMatch),
      lazyLimit_(kLevels[level].lazyLimit),
      chainLimit_(kLevels[level].chainLimit) {
    links_.fill(kEmpty);
    backLinks_.fill(kEmpty);
}

void TMatchFinder::DetectBinaryData(ByteView firstPiece) {
    const auto isOdd = [](uint8_t byte) { return byte < '\a' || byte >= 0x80; };
    // The verdict falls once, on the first piece, and holds for the whole input. A first piece of
    // 499 bytes or fewer counts as text.
    const bool binary =
        firstPiece.size() > kSampleSize &&
        std::count_if(firstPiece.begin(), firstPiece.begin() + kSampleSize, isOdd) > kMostOddBytesInText;
    hashLength_ = binary ? 2 : 3;
    // Rounded up, so that a byte has left the 14-bit hash after hashLength_ steps: three shifts of
    // 5 or two of 7. The hash then depends on just the bytes at its own position.
    hashShift_ = (kHashBits + hashLength_ - 1) / hashLength_;
    if (binary) chainLimit_ /= kBinaryChainDivisor;
}

void TMatchFinder::FeedMatchFinder(ByteView bytes) {
    while (!bytes.empty()) {
        // The piece must not be larger: with the 8 KB dictionary, 7872 bytes of reach, 4096 new
        // ones and 320 of look-ahead fill the 12288 of the window exactly. More would overwrite
        // bytes that a match may still refer to.
        const ByteView piece = bytes.first(std::min(bytes.size(), kPieceSize));
        if (hashLength_ == 0) DetectBinaryData(piece);
        Append(piece);
        InsertBytes(piece.size());
        bytes = bytes.subspan(piece.size());
    }
}

void TMatchFinder::FinishMatchFinder() {
    // Without input there is nothing to decide, and the zeros in front must not become records.
    if (hashLength_ == 0) return;
    for (; longestMatch_ > 0; --longestMatch_) InsertBytes(1);
}

void TMatchFinder::Append(ByteView piece) {
    const size_t beforeWrap = std::min<size_t>(piece.size(), kWindowSize - fill_);
    MemCopy(&window_[fill_], piece.data(), beforeWrap);
    MemCopy(&window_[0], piece.data() + beforeWrap, piece.size() - beforeWrap);
    MemCopy(&window_[kWindowSize], &window_[0], kLongestMatch);
    fill_ = (fill_ + static_cast<int>(piece.size())) % kWindowSize;
}

void TMatchFinder::InsertBytes(size_t count) {
    for (; count > 0; --count) {
        hash_ = (hash_ << hashShift_ ^ window_[position_ + hashLength_ - 1]) % (1 << kHashBits);
        const auto head = static_cast<uint16_t>(kFirstHead + hash_);
        const uint16_t older = links_[head];
        links_[position_] = older;
        backLinks_[position_] = head;
        // When the chain was empty, `older` is kEmpty and the back link lands in the spare last
        // entry.
        links_[head] = backLinks_[older] = static_cast<uint16_t>(position_);

        if (position_ == nextDecision_) EmitMatch(LongestMatch(older));

        const int dropped = position_ - reach_;
        // Positions leave in the order they came, so the one dropped is the oldest of its chain
        // and cutting the link to it is enough. Before the window has filled, the back link is
        // still kEmpty and the write only hits the spare entry.
        links_[backLinks_[dropped < 0 ? dropped + kWindowSize : dropped]] = kEmpty;

        if (++position_ == kWindowSize) {
            position_ = 0;
            nextDecision_ -= kWindowSize;
        }
    }
}

/// No match unless one is longer than the pending one.
TMatchFinder::TMatch TMatchFinder::LongestMatch(int candidate) const {
    const uint8_t* here = &window_[position_];
    int best = pending_.length;
    int bestPosition = kEmpty;
    for (int tries = chainLimit_; tries > 0 && candidate != kEmpty; --tries, candidate = links_[candidate]) {
        const uint8_t* there = &window_[candidate];
        // A longer match must agree at offsets best - 1 and best, so most candidates fail on one
        // comparison. With nothing pending, best is 1 and this tests the first two bytes.
        if (Load<uint16_t>(there + best - 1) != Load<uint16_t>(here + best - 1)) continue;
        const int length = CommonLength(here, there, kLongestMatch);
        // The chain runs from near to far, so among equal lengths the nearest is kept.
        if (length <= best) continue;
        best = length;
        bestPosition = candidate;
        if (best >= longestMatch_) break;
    }
    if (bestPosition == kEmpty) return {};
    // Near the end of the input the comparison may have run on into stale window bytes; the cap
    // cuts that part off.
    return {(position_ - bestPosition + kWindowSize) % kWindowSize, std::min(best, longestMatch_)};
}

void TMatchFinder::EmitMatch(TMatch match) {
    // A run of one byte is never sent at distance 1, but as a literal and a match at distance 2.
    const bool isRun = match.length >= 2 && match.distance == 1;
    if (pending_.length >= 2) {
        const TMatch earlier = std::exchange(pending_, {});
        if (isRun || match.length <= earlier.length) {
            records_.Add(earlier.length == 2
                             ? TMatchRecord::Pair(earlier.distance, pendingByte_, window_[position_])
                             : TMatchRecord::Match(earlier.distance, earlier.length));
            // The earlier match began one byte back: 5 bytes from position 100, settled at 101,
            // end at 104, and the next decision is at 105.
            nextDecision_ = position_ + earlier.length - 1;
            return;
        }
        records_.Add(TMatchRecord::Literal(pendingByte_));
    }
    if (isRun) {
        // A run of 5 at position 100 becomes a literal there and a match of 4 at 101, which may
        // itself be put off.
        StartRecord(position_, {});
        StartRecord(position_ + 1, {2, match.length - 1});
    } else {
        StartRecord(position_, match);
    }
}

void TMatchFinder::StartRecord(int position, TMatch match) {
    nextDecision_ = position + 1;
    if (match.length < 2) {
        records_.Add(TMatchRecord::Literal(window_[position]));
    } else if (match.length <= lazyLimit_) {
        pending_ = match;
        pendingByte_ = window_[position];
    } else {
        records_.Add(TMatchRecord::Match(match.distance, match.length));
        nextDecision_ = position + match.length;
    }
}
