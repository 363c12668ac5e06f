/*
 * Counts each record for both variants as it arrives and gathers records in a buffer that is
 * emptied into the stream when full, so Finish must come before ForEach, which reuses that buffer.
 */
#include "compress/encode/match_records.h"

#include <algorithm>

void TMatchRecords::Add(TMatchRecord record) {
    TallyItem(record, twoTrees_, ShortestMatch(0));
    TallyItem(record, threeTrees_, ShortestMatch(kLiteralTreeFlag));
    buffer_[buffered_++] = record;
    if (buffered_ == buffer_.size()) Drain();
}

bool TMatchRecords::Finish() {
    Drain();
    return ok_;
}

void TMatchRecords::TallyItem(TMatchRecord record, TSymbolCounts& counts, int shortestMatch) const {
    const int length = record.Length();
    if (length >= shortestMatch) {
        ++counts.lengths[std::min(length - shortestMatch, kLongLength)];
        ++counts.distances[(record.Distance() - 1) >> lowDistanceBits_];
        return;
    }
    ++counts.literals[record.FirstByte()];
    if (length == 2) ++counts.literals[record.SecondByte()];
}

void TMatchRecords::Drain() {
    // After a failed write nothing more is written, but the buffer is still emptied, so that Add
    // stays within it and the failure surfaces in Finish.
    ok_ = ok_ && stream_.WriteItems<TMatchRecord>({buffer_.data(), buffered_}) == buffered_;
    buffered_ = 0;
}
