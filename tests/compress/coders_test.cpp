/*
 * Codes whole blocks and decodes them again, then tries the choice of method, the code trees, the
 * streams and the exported calls by themselves. The random inputs have fixed seeds, so a failure
 * comes back on the next run. The tests of failing memory set a ceiling or inject a fault, and
 * look at what is left behind and what the user was told.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "compress/encode/code_tree.h"
#include "compress/encode/compress_block.h"
#include "foundation/byte_reader.h"
#include "pg_pane2.h"
#include "tests/support/injected_fault.h"
#include "tests/support/message_log.h"
#include "tests/support/page_painter.h"

namespace {

Bytes Noise(size_t size, uint32_t values = 256) {
    std::minstd_rand random(size);
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random() % values);
    return bytes;
}

/// Snippets of prose, so that matches have all lengths and distances.
Bytes Text(size_t size) {
    std::minstd_rand random(size);
    // Each snippet starts at one of 1000 places and has up to 1, 2, 4 and so on to 256 characters.
    std::string text;
    while (text.size() < size) text += EnglishProse().substr(random() % 1000, 1 << random() % 9);
    return Bytes(text.begin(), text.begin() + size);
}

TCodedHeader HeaderOf(const TCountedBlock& coded) {
    return TByteReader(coded.Span()).Read<TCodedHeader>();
}

bool DecodesTo(const TCountedBlock& coded, ByteView plain) {
    const TCountedBlock decoded = DecodeBlock(coded.Span(), kLongestCodedInput);
    // The form with four iterators compares the lengths too, so a short result cannot pass.
    return decoded && std::equal(plain.begin(), plain.end(), decoded.Span().begin(), decoded.Span().end());
}

TEST(Coder, RoundTripsAtEverySizeWhereItsBehaviourChanges) {
    // 512 and 513 lie on either side of the end of shrinking, 5631 and 5632 on either side of the
    // change of dictionary.
    for (const size_t size : {1, 2, 319, 320, 321, 512, 513, 4096, 4097, 5631, 5632, 8192, 11967, 11968,
                              11969, 12288, 12609, 40000, 3000000}) {
        const std::pair<const char*, Bytes> inputs[] = {
            {"text", Text(size)},
            {"zeros", Bytes(size)},
            {"run", Bytes(size, 255)},
            {"noise", Noise(size)},
            {"short runs", Noise(std::min<size_t>(size, 50000), 2)}};
        for (const auto& [what, plain] : inputs) {
            const TCountedBlock coded = CodeBlock(plain);
            EXPECT_TRUE(DecodesTo(coded, plain)) << what << " of " << size;
            EXPECT_EQ(coded.Size(), 16 + HeaderOf(coded).payloadSize);
        }
    }
    const TRKDib page = SamplePage().image;
    const TCountedBlock coded = CodeBlock(page.Packed());
    EXPECT_TRUE(DecodesTo(coded, page.Packed()));
    EXPECT_LT(coded.Size(), page.BlockSize() / 8);
}

TEST(Coder, PacksNoBlockPast16MBThatCannotBeReadBack) {
    // A short period is what the coder packs best: each longest match costs 18 bits.
    Bytes plain(20 << 20);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = i % 2 ? 0x5A : 0xC3;
    const TCountedBlock coded = CodeBlock(plain);
    // At 18 bits, or 2.25 bytes, a match, a ratio above 140 takes matches of more than 315 bytes
    // on average.
    EXPECT_GT(plain.size() / HeaderOf(coded).payloadSize, 140u);
    EXPECT_TRUE(DecodesTo(coded, plain));
}

TEST(Coder, ChoosesTheSmallestMethodAndItsDictionary) {
    // In the flags, 2 goes with the large dictionary and 4 with few different literals, so 20000
    // bytes of 64 values give 6. The last case ends up stored but keeps the 2 from the attempt to
    // implode its 6000 bytes.
    const struct {
        const char* what;
        Bytes plain;
        Method method;
        uint16_t flags;
    } cases[] = {
        {"one byte", {7}, Method::Stored, 0},
        {"a short run", Bytes(20, 'a'), Method::Shrunk, 0},
        {"too long to shrink", Bytes(513, 'a'), Method::Imploded, 0},
        {"the last size with the small dictionary", Bytes(5631, 'a'), Method::Imploded, 0},
        {"the first with the large one", Bytes(5632, 'a'), Method::Imploded, 2},
        {"few different literals", Noise(20000, 64), Method::Imploded, 6},
        {"noise keeps the flags of the loser", Noise(6000), Method::Stored, 2},
    };
    for (const auto& c : cases) {
        const TCodedHeader header = HeaderOf(CodeBlock(c.plain));
        EXPECT_EQ(header.method, c.method) << c.what;
        EXPECT_EQ(header.flags, c.flags) << c.what;
    }
}

TEST(Coder, ReachesBackAsFarAsItsDictionaryAllows) {
    // Noise has nothing to match but its own repeat, so the block gets smaller only if a match can
    // reach back by the whole distance. Past that many bytes, the loop copies what it appended
    // itself, which keeps the period.
    const auto repeatedAfter = [](size_t distance) {
        Bytes plain = Noise(distance);
        for (size_t i = 0; i < 30000; ++i) plain.push_back(uint8_t{plain[i]});
        return HeaderOf(CodeBlock(plain)).method;
    };
    EXPECT_EQ(repeatedAfter(7872), Method::Imploded);
    EXPECT_EQ(repeatedAfter(7873), Method::Stored);
}

TEST(ShrinkCoder, WidensItsCodesAndClearsItsTable) {
    // Each of these needs many times the 7,935 strings that the table holds.
    for (const Bytes& plain : {Text(600000), Noise(300000, 8), Noise(600000, 2)}) {
        TCoder_ReadableOnly input(plain);
        TCoder_ReadWrite output(1, TCoder_ReadWrite::Growable);
        ASSERT_TRUE(output.Open());
        // Called directly, because CodeBlock does not choose shrinking for inputs this long.
        ASSERT_EQ(CompressBlock(input, output, Method::Shrunk), CoderError::None);
        const TCountedBlock coded = output.Detach();
        EXPECT_EQ(HeaderOf(coded).method, Method::Shrunk);
        // Four fillings of the table, at 13 bits a string, are 51,577 bytes.
        EXPECT_GT(coded.Size(), 4 * 7935 * 13 / 8u);
        EXPECT_TRUE(DecodesTo(coded, plain));
    }
}

TEST(CodeTree, KeepsToItsLimitHoweverSkewedTheCounts) {
    std::minstd_rand random;
    for (int round = 0; round < 600; ++round) {
        const auto [size, maxBits] = std::pair(round % 3 == 0 ? 256 : 64, round % 3 == 1 ? 8 : 16);
        std::vector<uint32_t> counts(size);
        // Powers of two up to 2^23 make the counts very uneven, and `used` can be 0, which leaves
        // every count at 0.
        for (int used = random() % size; used > 0; --used) counts[random() % size] = 1 << random() % 24;
        const std::optional<TCodeTree> tree = TCodeTree::ct_gencodes(counts, maxBits);
        ASSERT_TRUE(tree) << round;

        const Bytes& description = tree->Description();
        int codeSpace = 0;
        // After the first byte, each one holds a repeat count less 1 in its high half and a code
        // length less 1 in its low half. 0x23 is three codes of 4 bits, which take 3 << 12 = 12288
        // of the 65536 places.
        for (const uint8_t run : ByteView(description).subspan(1)) {
            ASSERT_LT(run % 16, maxBits) << round;
            codeSpace += (run / 16 + 1) << (15 - run % 16);
        }
        // A full sum means that no bit pattern is left over and none is used twice.
        ASSERT_EQ(codeSpace, 1 << 16) << round;
    }
}

TEST(Streams, GrowUntilAWriteFitsOrCutIt) {
    const Bytes bytes = Noise(100000);
    TCoder_ReadWrite fixed(10, TCoder_ReadWrite::Fixed), growable(10, TCoder_ReadWrite::Growable);
    EXPECT_EQ(fixed.Write(bytes), 0u) << "not open yet";
    ASSERT_TRUE(fixed.Open() && growable.Open());
    EXPECT_EQ(fixed.Write(bytes), 10u);
    EXPECT_TRUE(growable.PutByte(7) && growable.WriteAll(bytes));

    growable.Close();
    growable.Reopen();
    Bytes again(bytes.size());
    // 1 + 100000 bytes are stored, so 100002 is past the end, and the noise starts at 1.
    EXPECT_FALSE(growable.Seek(bytes.size() + 2));
    EXPECT_TRUE(growable.Seek(1) && growable.Read(again) == bytes.size() && again == bytes);
}

TEST(Streams, TakeNoBlockPastTheLargestAndTellNobody) {
    TMessageLog messages;
    TCoder_ReadWrite capped(10, TCoder_ReadWrite::Growable, 20);
    ASSERT_TRUE(capped.Open());
    EXPECT_EQ(capped.Write(Bytes(21)), 0u);
    EXPECT_EQ(capped.Write(Bytes(20)), 20u);
    TCoder_ReadWrite past(TCoder_ReadWrite::kMostCapacity + 1, TCoder_ReadWrite::Fixed);
    EXPECT_FALSE(past.Open());
    EXPECT_TRUE(messages.Take().empty());
}

TEST(Streams, AskForNoMoreMemoryOnceItRanOut) {
    TMessageLog messages;
    TCoder_ReadWrite stream(100000, TCoder_ReadWrite::Growable);
    ASSERT_TRUE(stream.Open() && stream.WriteAll(Bytes(100000, 7)));
    const TMemoryCeiling ceiling(150000);
    for (int write = 0; write < 3; ++write) EXPECT_EQ(stream.Write(Bytes(10)), 0u) << write;
    EXPECT_EQ(messages.Take().size(), 1u);
    EXPECT_EQ(stream.Length(), 100000u);
}

TEST(ZipLocalHeader, HasTheFieldsInTheirPlaces) {
    TCoder_ReadWrite output(100, TCoder_ReadWrite::Fixed);
    ASSERT_TRUE(output.Open());
    // The values differ so that swapped fields show: 0x04030201 comes out as 1, 2, 3, 4, low byte
    // first, and the checksum 7 goes ahead of the sizes 5 and 9, as in the ZIP format.
    ASSERT_EQ(WriteZipLocalHeader({10, 0x04030201, {5, 9, 7, Method::Imploded, 2}, "ab", {'x'}}, output),
              CoderError::None);
    const TCountedBlock block = output.Detach();
    EXPECT_EQ(Bytes(block.Span().begin(), block.Span().end()),
              (Bytes{'P', 'K', 3, 4, 10, 0, 2, 0, 6, 0, 1, 2, 3, 4,   7,   0,  0,
                     0,   5,   0, 0, 0,  9, 0, 0, 0, 2, 0, 1, 0, 'a', 'b', 'x'}));
}

TEST(CoderExports, FreeAHandedOverSourceUnlessCodingFails) {
    TMessageLog messages;
    const Bytes plain = Text(500);
    const uint32_t before = CountedBytes();
    // `out` starts with a value that is no block, to show whether a call wrote to it.
    HGLOBAL block = TCountedBlock::CopyOf(plain).Release(), out = &block;
    uint32_t size = 7;
    EXPECT_EQ(RK_Code(block, 0, &out, &size, 1) + RK_Decode(nullptr, 16, &out, &size, 1), 0);
    EXPECT_TRUE(out == &block && size == 7);
    // A source shorter than the length gives nothing; a length that the coder's streams cannot hold is told.
    EXPECT_EQ(RK_Code(block, kLongestCodedInput, &out, &size, 1), 1);
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_EQ(RK_Code(block, kLongestCodedInput + 1, &out, &size, 1), 1);
    EXPECT_EQ(messages.Take(), TMessageLog::Messages{": błąd"});

    // The calls above left `out` null, or the loop would not run. Each round lets one more
    // allocation through before the fault. A failed call keeps the source, so `block` can be
    // handed over again until a round succeeds and frees it.
    for (int successes = 0; !out; ++successes) {
        const TInjectedFault fault(FaultPoint::Allocation, successes);
        ASSERT_EQ(RK_Code(block, 500, &out, &size, 1), 1);
        ASSERT_EQ(!out && size == 0, fault.Happened());
    }
    const uint32_t codedSize = size;
    ASSERT_EQ(RK_Decode(out, codedSize, &block, &size, 0), 1);
    EXPECT_EQ(TextOfBytes(TCountedBlock::Adopt(block, size).Span()), TextOfBytes(plain));

    // One flipped bit makes decoding give nothing. The source is freed even so, as the count below
    // shows, whereas a failed coding keeps it.
    static_cast<uint8_t*>(out)[codedSize / 2] ^= 1;
    EXPECT_EQ(RK_Decode(out, codedSize, &block, &size, 1), 1);
    EXPECT_TRUE(!block && size == 0);
    EXPECT_EQ(CountedBytes(), before);
}

TEST(CoderExports, TellTheUserOnceWhenMemoryRunsOutWhileDecoding) {
    // Past its first 16 MB, the plain block grows as the payload gives bytes: here the growth fails.
    const TCountedBlock coded = CodeBlock(Bytes(24 << 20));
    const uint32_t before = CountedBytes();
    TMessageLog messages;
    HGLOBAL out = &messages;
    uint32_t size = 7;
    {
        // Enough for the first 16 MB but not for all 24; the scope lifts the ceiling before the
        // checks.
        const TMemoryCeiling ceiling(20 << 20);
        EXPECT_EQ(RK_Decode(coded.Handle(), coded.Size(), &out, &size, 0), 1);
    }
    EXPECT_TRUE(!out && size == 0);
    EXPECT_EQ(messages.Take(), TMessageLog::Messages{"UWAGA: Brak pamięci!!!\nZabrakło 24606 KB"});
    EXPECT_EQ(CountedBytes(), before);
}

}  // namespace
