/*
 * Checks the memory blocks that are counted and padded, the scratch buffer that notices overruns,
 * and the reader that takes back what the byte writer wrote. Failures are brought about by
 * injected faults and by sizes that cannot be served. The message log catches what the user would
 * be told, and each check takes the messages of its own step.
 */
#include <gtest/gtest.h>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "foundation/counted_memory.h"
#include "foundation/scratch_buffer.h"
#include "tests/support/injected_fault.h"
#include "tests/support/message_log.h"
#include "tests/support/temp_folder.h"

TEST(CountedMemory, CountsPaddedBlocksUntilTheyAreFreed) {
    const uint32_t before = CountedBytes();
    // The sizes fit rounding up to 512 and adding 512 more: 513 becomes 1024, then 1536.
    for (const auto& [size, padded] : {std::pair(1, 1024u), {512, 1024}, {513, 1536}}) {
        const TCountedBlock block(size);
        EXPECT_EQ(CountedBytes() - before, padded) << size;
        // Looks past the requested size, since the padding must be zero too.
        EXPECT_EQ(std::count(block.Span().data(), block.Span().data() + padded, 0), padded);
    }
    EXPECT_EQ(CountedBytes(), before);
}

TEST(CountedMemory, TellsTheUserWhatItRefuses) {
    const struct {
        // Kilobytes are rounded up: 1'000'000 / 1024 is 976.6, reported as 977.
        int64_t size;
        const char* message;
    } cases[] = {
        {0, "BŁĄD: Próba przydzielenia ujemnej pamięci"},
        {-5, "BŁĄD: Próba przydzielenia ujemnej pamięci"},
        {1'000'000, "UWAGA: Brak pamięci!!!\nZabrakło 977 KB"},
        {0xFFFFFFFF, "UWAGA: Brak pamięci!!!\nZabrakło 4194304 KB"},
    };
    const uint32_t before = CountedBytes();
    TMessageLog log;
    for (const auto& c : cases) {
        // Only the 1'000'000 bytes meet a failing first allocation. For the other sizes the fault
        // waits for a second one, so it is not what refuses them.
        const TInjectedFault fault(FaultPoint::Allocation, c.size == 1'000'000 ? 0 : 1);
        EXPECT_EQ(rk_MemAlloc(c.size), nullptr) << c.size;
        EXPECT_EQ(log.Take(), TMessageLog::Messages{c.message});
    }
    EXPECT_EQ(CountedBytes(), before);
}

TEST(CountedMemory, GrowsAFilesBlockAtItsFrontOrNotAtAll) {
    const TTempFolder folder;
    EXPECT_FALSE(ReadFileToBlock(folder.Path("missing")));
    TCountedBlock block = ReadFileToBlock(folder.Write("file", BytesOfText("abc")));
    {
        const TMessageLog log;
        const TInjectedFault fault(FaultPoint::Allocation);
        EXPECT_FALSE(GrowBlockFront(block, 2));
        EXPECT_EQ(TextOfBytes(block.Span()), "abc");
    }
    EXPECT_TRUE(GrowBlockFront(block, 2));
    // The length is given because the leading zero bytes would otherwise end the text.
    EXPECT_EQ(TextOfBytes(block.Span()), std::string_view("\0\0abc", 5));
}

TEST(ScratchBuffer, ReportsOnlyWritesBeyondItsEnds) {
    TMessageLog log;
    for (const int overrun : {0, 1}) {
        {
            TAutoDelete buffer;
            std::fill_n(buffer.Text().data(), buffer.Text().size() + overrun, 'x');
        }
        // Taken after the inner scope, as the buffer reports when it is destroyed. The expected
        // list holds `overrun` copies of the message, so none for 0.
        EXPECT_EQ(log.Take(), TMessageLog::Messages(overrun, "Błąd wewnętrzny: Błąd pamięci TAUTODELETE"));
    }
}

TEST(ByteReader, ReadsWhatWasWrittenAndFailsForGoodOnLess) {
    TByteWriter out;
    out.CountedArray(std::vector<int16_t>{7, -8});
    out.Write<uint8_t>(9);
    // The whole is 9 bytes: a 4-byte count, two 2-byte numbers and the last byte. At length 5 the
    // array fails with a byte left over, yet the next read must give 0.
    for (size_t length = 0; length <= out.Size(); ++length) {
        TByteReader in(out.View().first(length));
        const auto numbers = in.CountedArray<int16_t>();
        const auto last = in.Read<uint8_t>();
        const bool whole = length == out.Size();
        EXPECT_EQ(in.Ok(), whole) << length;
        EXPECT_EQ(last, whole ? 9 : 0) << length;
        EXPECT_EQ(numbers, (length >= 8 ? std::vector<int16_t>{7, -8} : std::vector<int16_t>{})) << length;
    }

    // 0x40000001 records of 4 bytes are 0x100000004 bytes, which 32 bits cut to 4, just what
    // follows the count.
    const uint32_t wrapsToFourBytes[] = {0x40000001, 0};
    TByteReader in(BytesOf(wrapsToFourBytes));
    EXPECT_TRUE(in.CountedArray<uint32_t>().empty());
    EXPECT_FALSE(in.Ok());
}
