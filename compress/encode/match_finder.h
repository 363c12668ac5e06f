// TMatchFinder: the first pass of the implode coder. It finds repeats through hash chains over a circular
// window, and puts off each match by one byte to see whether a longer one starts there.
#pragma once

#include <array>

#include "compress/encode/match_records.h"

class TMatchFinder {
public:
    static constexpr int kBestLevel = 9;

    /// The dictionary has 4096 or 8192 bytes; a higher level, 0 to kBestLevel, searches longer.
    TMatchFinder(TMatchRecords& records, int dictionarySize, int level);

    void FeedMatchFinder(ByteView bytes);
    /// Decides on the bytes that were held back as look-ahead.
    void FinishMatchFinder();

private:
    static constexpr int kLongestMatch = 320;
    /// The largest dictionary, look-ahead included, and one piece of input.
    static constexpr int kWindowSize = 12288;
    static constexpr int kHashBits = 14;

    static constexpr uint16_t kEmpty = kWindowSize;
    static constexpr int kFirstHead = kEmpty + 1;

    struct TMatch {
        int distance = 0;
        /// Below 2 for no match.
        int length = 1;
    };

    void DetectBinaryData(ByteView firstPiece);
    void Append(ByteView piece);
    void InsertBytes(size_t count);
    TMatch LongestMatch(int candidate) const;
    void EmitMatch(TMatch match);
    void StartRecord(int position, TMatch match);

    TMatchRecords& records_;
    /// How far back a match may start.
    int reach_;
    int lazyLimit_, chainLimit_;
    /// Falls at the end of the input, so that no match runs past it.
    int longestMatch_ = kLongestMatch;
    /// 0 until the first input.
    int hashLength_ = 0, hashShift_ = 0;
    uint32_t hash_ = 0;

    /// The input starts behind kLongestMatch zeros, which the decoder's window has too. The current position
    /// trails the fill position by as much.
    int fill_ = kLongestMatch;
    int position_ = 0;
    int nextDecision_ = kLongestMatch;

    /// The match that was put off at the position before this one, and its first byte.
    TMatch pending_;
    uint8_t pendingByte_ = 0;

    /// Its start is repeated behind its end, so that comparisons run across the wrap.
    std::array<uint8_t, kWindowSize + kLongestMatch> window_ = {};
    /// For each position the next older one of its hash; then a spare entry for kEmpty; then each hash's
    /// newest.
    std::array<uint16_t, kFirstHead + (1 << kHashBits)> links_;
    /// For each position the entry of links_ that names it, so that it leaves its chain without a search.
    std::array<uint16_t, kWindowSize + 1> backLinks_;
};
