/*
 * Checks that runs of equal records are counted correctly and cheaply. A set that counts its reads
 * is filled with samples differing only in `value`, then walked run by run, each run starting
 * where the last one ended. The lengths are compared with those worked out from the pattern, and
 * the reads with a bound.
 */
#include "foundation/records/equal_runs.h"

#include <gtest/gtest.h>

#include "foundation/records/data_set.h"

namespace {

#pragma pack(push, 1)
struct TSample {
    int16_t x, y, value;
};
#pragma pack(pop)

/// Counts what is read through it.
struct TCountingSet : TDataSet<TSample> {
    using TDataSet::TDataSet;
    const TSample* Stored(int32_t place) const {
        ++reads;
        return TDataSet::Stored(place);
    }
    // Mutable, because Stored() is const and still has to count.
    mutable int64_t reads = 0;
};

}  // namespace

TEST(EqualRuns, AreFoundWithOneReadOfEachRecordWhereverTheyEnd) {
    constexpr int32_t kBlock = 10'922;
    const struct {
        const char* what;
        int32_t count;
        bool (*odd)(int32_t);
    } cases[] = {
        {"a long run and one other record", 10'795, [](int32_t i) { return i == 10'794; }},
        {"one odd record in every block", 24 * kBlock, [](int32_t i) { return i % kBlock == kBlock / 2; }},
        {"alike across blocks", 3 * kBlock, [](int32_t) { return false; }},
        {"none alike", 1'000, [](int32_t i) { return i % 2 == 1; }},
    };
    for (const auto& c : cases) {
        TCountingSet set(kBlock);
        std::vector<int32_t> expected;
        for (int32_t i = 0; i < c.count; ++i) {
            set.Append({1, 2, int16_t(c.odd(i))});
            // A new run begins wherever the pattern flips: the first case gives 10'794 and 1.
            if (i == 0 || c.odd(i) != c.odd(i - 1)) expected.push_back(0);
            ++expected.back();
        }
        // Reads made while filling the set do not count.
        set.reads = 0;
        std::vector<int32_t> runs;
        for (int32_t i = 0; i < c.count; i += runs.back()) runs.push_back(CountEqualRun(set, i, c.count - 1));
        EXPECT_EQ(runs, expected) << c.what;
        // One extra read per run is allowed, for the record that ends a run and is read again as
        // the start of the next.
        EXPECT_LE(set.reads, c.count + std::ssize(runs)) << c.what;
    }
    TCountingSet alike;
    for (int32_t i = 0; i < 10; ++i) alike.Append({});
    // Records 3 to 6 are four, though 7 to 9 are equal to them as well.
    EXPECT_EQ(CountEqualRun(alike, 3, 6), 4) << "the run stops at the last record asked for";
}
