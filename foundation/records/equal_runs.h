// Runs of equal records: a walk over thousands of copies of one record need look at it only once.
#pragma once

#include <cstdint>
#include <cstring>

/// How many records in a row, from `first` to at most `last`, are byte for byte the record at `first`: at
/// least 1. Each of them, and the record that ends the run, is read once through the set's Stored, so a walk
/// that steps from run to run reads every record at most twice, however the set's blocks divide them.
template <class TSet>
int32_t CountEqualRun(const TSet& set, int32_t first, int32_t last) {
    const auto* head = set.Stored(first);
    int32_t end = first + 1;
    while (end <= last && std::memcmp(set.Stored(end), head, sizeof *head) == 0) ++end;
    return end - first;
}
