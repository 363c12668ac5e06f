/*
 * Fills a set with random keys, sorts it and runs short range queries over it, at three sizes,
 * each with a fresh set.
 */
#include <cmath>
#include <random>

#include "bench/bench.h"
#include "foundation/records/query_data_set.h"

namespace {

struct TKeyed {
    int32_t key;
    TKeyed* links[1];
    int32_t positions[1];
};

struct TKeyedSet : TandQueryDataSet<TKeyed> {
    int32_t Compare(int32_t, const TKeyed& a, const TKeyed& b) const override {
        return CompareKeys(a.key, b.key);
    }
};

TKeyed Keyed(uint32_t key) {
    return {static_cast<int32_t>(key), {}, {}};
}

}  // namespace

/// Each time is divided by what theory says it grows with, so the figures should stay near each other until
/// the records no longer fit the processor's caches.
BENCH(RecordSets) {
    constexpr int kQueries = 100'000;
    for (const uint32_t count : {10'000u, 100'000u, 1'000'000u}) {
        // The fixed seed gives the same keys and queries in every run of the program.
        std::mt19937 random(1);
        TKeyedSet set;
        // Keys are drawn from as many values as there are records, so duplicates occur, with one
        // record a value on average.
        for (uint32_t i = 0; i < count; ++i) set.Append(Keyed(random() % count));

        const double sorting = Milliseconds([&] { set.Reindex(); }, 3);
        const double querying = Milliseconds([&] {
            for (int i = 0; i < kQueries; ++i) {
                const uint32_t from = random() % count;
                set.ResetRanges();
                set.Seek(0, 0);
                set.AndFrom(Keyed(from));
                // The range is equally wide at every size, so the number of records that a query
                // finds does not grow with the count.
                set.AndUpTo(Keyed(from + 3));
                while (const TKeyed* record = set.Next()) Keep(record);
            }
        });
        const std::string records = std::to_string(count) + " records";
        Figure("sort " + records, sorting, "ms");
        // 1e6 turns milliseconds into nanoseconds: 100 ms for 100,000 records is 1e8 / (100,000 *
        // 16.6), about 60 ns.
        Figure("  per n log2 n", sorting * 1e6 / (count * std::log2(count)), "ns");
        Figure("  range query, per log2 n", querying * 1e6 / kQueries / std::log2(count), "ns");
    }
}
