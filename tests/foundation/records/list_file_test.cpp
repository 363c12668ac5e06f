/*
 * Checks lists of records that are loaded from and saved to a file made of a header and the bare
 * records. Expected files are put together by hand, so saving and loading are each measured
 * against the format and not only against each other. The damaged files, failed writes and failed
 * allocations show what state the list and the folder are left in.
 */
#include "foundation/records/list_file.h"

#include <gtest/gtest.h>

#include "foundation/byte_writer.h"
#include "tests/support/injected_fault.h"
#include "tests/support/temp_folder.h"

namespace {

using TList = TAllocatedFile<int32_t>;

// The header holds its own size, the record size and the record count, so {8, 4, 5} goes with five
// records in a file of 28 bytes.
Bytes ListFile(TFileHeader header, const std::vector<int32_t>& records = {}) {
    TByteWriter out;
    out.Write(header);
    out.Array(records);
    return out.Release();
}

}  // namespace

TEST(ListFile, RoundTripsThroughAReadOnlyFileWhateverTheBlockSize) {
    const TTempFolder folder;
    const std::vector records = {1, -2, 3, 4, 5};
    // Blocks of 2 here and of 3 below, so the file cannot depend on where blocks end.
    TList saved(2);
    for (const int32_t record : records) saved.Append(record);
    saved.SaveAs(folder.Path("list"));
    EXPECT_EQ(folder.Read("list"), ListFile({8, 4, 5}, records));

    // Opening must therefore manage without write access.
    SetFileAttributesA(folder.Path("list").c_str(), FILE_ATTRIBUTE_READONLY);
    TList loaded(3);
    // Records already in the list must be replaced, not added to.
    loaded.AddRecords(9);
    loaded.Open(folder.Path("list"));
    EXPECT_EQ(std::vector(loaded.begin(), loaded.end()), records);
    EXPECT_EQ(loaded.FileName(), folder.Path("list"));

    loaded.AddRecords(9);
    loaded.Load(folder.Path("list"));
    EXPECT_EQ(std::vector(loaded.begin(), loaded.end()), records);
}

TEST(ListFile, RefusesDamagedFilesButNotMissingOnes) {
    const TTempFolder folder;
    // Each file breaks one rule. In the wrapping case 0x40000000 * 4 is 2^32, or 0 in 32 bits, so
    // a 32-bit sum would match the bare 8-byte header.
    const struct {
        const char* what;
        std::string path;
        ErrorWord error;
    } cases[] = {
        {"shorter than a header", folder.Write("a", Bytes(7)), ErrorWord::FileTooShort},
        {"wrong header size", folder.Write("b", ListFile({9, 4, 0})), ErrorWord::WrongHeaderSize},
        {"wrong record size", folder.Write("c", ListFile({8, 5, 0})), ErrorWord::WrongRecordSize},
        {"a record too many", folder.Write("d", ListFile({8, 4, 1}, {1, 2})), ErrorWord::WrongFileLength},
        {"count wraps to the length", folder.Write("e", ListFile({8, 4, 0x40000000})),
         ErrorWord::WrongFileLength},
        {"path too long", folder.Path(std::string(170, 'x')), ErrorWord::PathTooLong},
        {"missing", folder.Path("f"), ErrorWord::None},
    };
    // One list serves all cases, so each Open() must also clear the error before it: the missing
    // file ends with None right after PathTooLong.
    TList list;
    for (const auto& c : cases) {
        list.Open(c.path);
        EXPECT_EQ(list.Error(), c.error) << c.what;
        EXPECT_EQ(list.Count(), 0) << c.what;
        EXPECT_EQ(list.FileName(), "") << c.what;
    }
}

TEST(ListFile, KeepsTheOldFileWhicheverWriteFails) {
    const TTempFolder folder;
    const Bytes old = ListFile({8, 4, 1}, {42});
    const std::string path = folder.Write("list", old);
    // Four records in blocks of 2 take three writes, the header and two blocks, and each of them
    // fails in turn.
    for (int writes = 0; writes < 3; ++writes) {
        TList list(2);
        list.AddRecords(4);
        const TInjectedFault fault(FaultPoint::Write, writes);
        list.SaveAs(path);
        EXPECT_EQ(list.Error(), ErrorWord::WriteFailed) << writes;
        EXPECT_EQ(folder.Read("list"), old) << writes;
        // No partly written file may stay beside the old one.
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"list"}) << writes;
    }
}

TEST(ListFile, SavesNothingWithoutANameAndStaysUsable) {
    const TTempFolder folder;
    TList list;
    list.Open(folder.Path("missing"));
    list.Append(1);
    // A missing file leaves the list without a name, so there is nowhere to save to, and that is
    // no error.
    list.Save();
    EXPECT_EQ(list.Error(), ErrorWord::None);
    EXPECT_TRUE(list.Append(2));
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>());
}

TEST(ListFile, StopsLoadingWhenMemoryRunsOut) {
    const TTempFolder folder;
    const std::string path = folder.Write("list", ListFile({8, 4, 3}, {1, 2, 3}));
    // Made before the fault is set, so the first block can still be filled; the third record needs
    // another block and is lost.
    TList list(2);
    const TInjectedFault fault(FaultPoint::Allocation);
    list.Open(path);
    EXPECT_EQ(list.Error(), ErrorWord::AllocationFailed);
    EXPECT_EQ(list.Count(), 2);
}
