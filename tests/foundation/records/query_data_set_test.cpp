/*
 * Checks a record set that keeps several sorted orders at once and answers range queries over
 * them. Each point carries a key, a link and a position for each of two indexes, while the set
 * supplies the comparison and decides who is a member. Seek() picks the index, and iteration,
 * deletion and narrowing then work on that one. Reindex() builds the orders, InsertSorted() and
 * Delete() keep them, and a plain Append() gives them up. Query results are compared with a scan
 * in storage order.
 */
#include "foundation/records/query_data_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

struct TPoint {
    int32_t keys[2];
    int32_t id = 0;
    TPoint* links[2] = {};
    int32_t positions[2] = {};
};

/// Points with a negative id are no members.
struct TPoints : TandQueryDataSet<TPoint> {
    TPoints() : TandQueryDataSet(300) {}
    int32_t Compare(int32_t index, const TPoint& a, const TPoint& b) const override {
        return CompareKeys(a.keys[index], b.keys[index]);
    }
    // Such points stay in storage but are left out of the sorted orders.
    bool IsMember(int32_t, const TPoint& point) const override { return point.id >= 0; }

    // Leaves `index` selected, which a later Delete() relies on. Without an index the walk follows
    // storage order.
    std::vector<int32_t> Ids(int32_t index) {
        Seek(0, index);
        std::vector<int32_t> ids;
        for (const TPoint& point : *this) ids.push_back(point.id);
        return ids;
    }
};

}  // namespace

TEST(IndexedSet, SortsEveryPatternOfKeys) {
    constexpr int32_t kCount = 50'000;
    const struct {
        const char* what;
        int32_t (*key)(int32_t);
    } cases[] = {
        {"equal", [](int32_t) { return 0; }},
        {"falling", [](int32_t i) { return -i; }},
        {"sawtooth", [](int32_t i) { return i % 97; }},
        {"scattered", [](int32_t i) { return i * 7919 % 10007; }},
    };
    for (const auto& c : cases) {
        TPoints points;
        // The id is the place in the pattern, so the key can be worked out again from the id when
        // the order is checked.
        for (int32_t i = 0; i < kCount; ++i) points.Append({{c.key(i), 0}, i});
        points.Reindex();
        const std::vector<int32_t> ids = points.Ids(0);
        EXPECT_TRUE(std::ranges::is_sorted(ids, {}, c.key)) << c.what;
        // As many different ids as records means that sorting lost none.
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), size_t{kCount}) << c.what;
    }
}

TEST(IndexedSet, KeepsOrderThroughInsertionAndDeletionUntilAnAdd) {
    TPoints points;
    points.Append({{5, 5}, 9});
    points.Reindex();
    points.Clear();
    // The set is empty but was indexed before; from here on each insertion must keep both orders
    // itself.
    points.SetIndexed(true);
    for (const TPoint& point : {TPoint{{20, 1}, 0}, {{10, 2}, 1}, {{0, 0}, -1}, {{30, 0}, 2}, {{20, 3}, 3}}) {
        points.InsertSorted(point);
    }
    EXPECT_EQ(points.Ids(1), (std::vector{2, 0, 1, 3}));
    EXPECT_EQ(points.Ids(0), (std::vector{1, 3, 0, 2})) << "a new record goes before its equals";

    // Position 0 counts in index 0, selected by the last Ids() call. That is id 1, which must
    // leave index 1 too.
    points.Delete(0);
    EXPECT_EQ(points.Ids(1), (std::vector{2, 0, 3}));

    points.Append({{0, 0}, 4});
    // The append ended the sorted order, so this is storage order and shows the point that is no
    // member.
    EXPECT_EQ(points.Ids(1), (std::vector{0, -1, 2, 3, 4}));
    int32_t position = 77;
    EXPECT_EQ(points.FindFirstAtLeast(0, {{0, 0}}, position), nullptr);
    // A search without an index leaves the caller's position alone.
    EXPECT_EQ(position, 77);
}

TEST(IndexedSet, DeletesNothingThatItDoesNotHold) {
    TPoints points, other;
    for (int32_t i = 0; i < 3; ++i) points.Append({{i, 0}, i});
    other.Append({{7, 0}, 7});
    points.Reindex();
    other.Reindex();
    // A record copied whole brings the other set's links along, so position 0 shows a stranger.
    points.Set(points.Stored(0), *other.Stored(0));
    points.Delete(0);
    EXPECT_EQ(points.Count(), 3);
    EXPECT_TRUE(points.IsIndexed());
    // Nothing was removed, and the overwritten record now stands last by its new key 7, so the
    // order has been rebuilt.
    EXPECT_EQ(points.Ids(0), (std::vector{1, 2, 7}));
}

TEST(QuerySet, FindsWhatAScanFinds) {
    // A fixed seed makes each run draw the same records and queries.
    std::mt19937 random(1);
    const auto key = [&](int32_t from, uint32_t count) {
        return from + static_cast<int32_t>(random() % count);
    };
    for (const int32_t count : {0, 1, 2, 700}) {
        TPoints points;
        for (int32_t i = 0; i < count; ++i) points.Append({{key(0, 20), key(0, 20)}, i % 5 == 4 ? -1 : i});
        points.Reindex();
        for (int query = 0; query < 200; ++query) {
            // Limits run from -3 to 22 around keys of 0 to 19, so some lie outside the data, and
            // low may be above high, which must find nothing.
            const TPoint low{{key(-3, 26), key(-3, 26)}}, high{{key(-3, 26), key(-3, 26)}};
            // Multisets, because the order of the results depends on the index chosen.
            std::multiset<int32_t> expected, found;
            for (const TPoint& point : points.InStorageOrder()) {
                const auto inside = [&](int k) {
                    return point.keys[k] >= low.keys[k] && point.keys[k] <= high.keys[k];
                };
                if (point.id >= 0 && inside(0) && inside(1)) expected.insert(point.id);
            }
            // Ranges only narrow, so those of the last query have to go first.
            points.ResetRanges();
            for (const int32_t index : {0, 1}) {
                points.Seek(0, index);
                points.AndFrom(low);
                points.AndUpTo(high);
            }
            // Only one index is walked; Next() must still hold each record to the range of the
            // other.
            points.Seek(0, points.ChooseNarrowestIndex());
            while (const TPoint* point = points.Next()) found.insert(point->id);
            ASSERT_EQ(found, expected) << count << " records, query " << query;
            ASSERT_EQ(points.Next(), nullptr);
        }
    }
}

TEST(QuerySet, WalksTheNarrowestIndexAndStaysEmptyOnceEmpty) {
    TPoints points;
    for (int32_t i = 0; i <= 20; ++i) points.Append({{i, i}, i});
    points.Reindex();
    EXPECT_TRUE(points.AndRange(1, 5, 9));
    // Index 1 is down to 5 positions while index 0 still has 21.
    EXPECT_EQ(points.ChooseNarrowestIndex(), 1);
    EXPECT_FALSE(points.AndRange(1, 12, 15));
    EXPECT_TRUE(points.AndRange(1, 6, 7));
    // 12 to 15 shares nothing with 5 to 9 and empties the query. The later range is still narrowed
    // and reported, but Next() finds nothing.
    EXPECT_EQ(points.GetRange(1), (TPositionRange{6, 7}));
    EXPECT_EQ(points.Next(), nullptr);
}
