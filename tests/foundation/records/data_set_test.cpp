/*
 * Checks the block-wise record set and the fixed arrays, mostly at their edges: bad indexes,
 * removed slots, full block tables and failed allocations. Refusals show as null pointers, and the
 * set or table keeps an error word that tells why.
 */
#include "foundation/records/data_set.h"

#include <gtest/gtest.h>

#include "foundation/records/data_array.h"
#include "tests/support/injected_fault.h"

namespace {

std::vector<int32_t> Contents(const TDataSet<int32_t>& set) {
    return {set.begin(), set.end()};
}

}  // namespace

TEST(DataSet, GrowsAcrossBlocksWithoutMovingRecords) {
    TDataSet<int32_t> set(2);
    const int32_t* first = set.Append(10);
    *set.GrowTo(3) = 13;
    *set.AddRecords(2) = 15;
    // GrowTo(3) made records 1 to 3 and returned the last; AddRecords(2) likewise returned record
    // 5, so 4 stays 0.
    EXPECT_EQ(Contents(set), (std::vector{10, 0, 0, 13, 0, 15}));
    EXPECT_EQ(set.Get(0), first);
    for (const int32_t* none : {set.Get(-1), set.Get(6), set.GrowTo(-1), set.AddRecords(0)})
        EXPECT_EQ(none, nullptr);

    TDataSet<int32_t> copy;
    copy.Append(99);
    copy.Assign(set);
    EXPECT_EQ(Contents(copy), Contents(set));
}

TEST(DataSet, HandsOutAVacatedSlotAsItWasButClearsOnClear) {
    TDataSet<int32_t> set;
    for (const int32_t value : {1, 2, 3}) set.Append(value);
    // There is no record 3, so this changes nothing.
    set.RemoveAt(3);
    set.RemoveAt(0);
    set.Add();
    // Removing the first record moved 2 and 3 down and left the old 3 in the vacated slot, which
    // Add() hands out uncleared.
    EXPECT_EQ(Contents(set), (std::vector{2, 3, 3}));
    set.Clear();
    EXPECT_EQ(*set.Add(), 0);
}

TEST(DataSet, RefusesForGoodOnceItHasFailed) {
    TDataSet<int32_t> full(1);
    EXPECT_NE(full.AddRecords(500), nullptr);
    EXPECT_EQ(full.Add(), nullptr);
    EXPECT_EQ(full.Error(), ErrorWord::AllBlocksInUse);
    // Clearing empties the set but does not lift the refusal.
    full.Clear();
    EXPECT_EQ(full.Add(), nullptr);

    const TInjectedFault fault(FaultPoint::Allocation);
    TDataSet<int32_t> starved;
    EXPECT_EQ(starved.Append(1), nullptr);
    EXPECT_EQ(starved.Error(), ErrorWord::AllocationFailed);
    EXPECT_NE(starved.GrowTo(0), nullptr);
}

TEST(DataArray, IsHarmlessOutsideAndWithoutMemory) {
    const TDataArray<int32_t, char> filled(5, 'x');
    const TDataArray<int32_t, char> copy(filled);
    // An index out of range leads to the first element, which is why 'a' lands there.
    filled.Ref(-1) = 'a';
    filled.Ref(4) = 'e';
    EXPECT_EQ(std::string(filled.At(0), 5), "axxxe");
    EXPECT_EQ(std::string(copy.At(0), 5), "xxxxx");
    EXPECT_EQ(filled.At(5), nullptr);

    TABSCellTab<int32_t> table(3, 2);
    table.SetCell(0, 1, 7);
    table.SetCell(3, 0, 8);
    // Cell (0, 1) lies at 1 * 3 + 0. Cell (3, 0) would fall on the same place, so it has to be
    // refused by its column.
    EXPECT_EQ(table.Ref(3), 7);
    EXPECT_EQ(table.GetCell(3, 0), 0);

    // 2^16 times 2^16 cells is 2^32, which is 0 in 32 bits.
    TABSCellTab<int32_t> tooLarge(1 << 16, 1 << 16);
    EXPECT_EQ(tooLarge.Error(), ErrorWord::AllocationFailed);
    EXPECT_EQ(tooLarge.CellAt(1, 1), nullptr);
    EXPECT_EQ(tooLarge.Ref(0), 0);
}
