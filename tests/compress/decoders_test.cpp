// Payloads worked out by hand, so that a decoder cannot share a mistake with its coder.
#include <gtest/gtest.h>

#include "compress/crc32.h"
#include "compress/decode/decoders.h"
#include "compress/encode/compress_block.h"
#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "tests/support/injected_fault.h"
#include "tests/support/message_log.h"

using namespace std::string_literals;

namespace {

// Collects bits into bytes, lowest bit first, and returns itself from each call so that a payload
// reads as one chain. A piece starts at the bit where the last one ended: Put(9, {'a'}) gives 0x61
// 0x00, and the next number begins at bit 1 of the second byte.
struct TPayload {
    /// Numbers go from their lowest bit.
    TPayload& Put(int width, std::initializer_list<uint32_t> numbers) {
        for (const uint32_t number : numbers) {
            for (int i = 0; i < width; ++i, ++count) {
                // A byte is added only once a bit needs it, so the size is the bit count divided
                // by 8 and rounded up.
                if (count % 8 == 0) bytes.push_back(0);
                bytes.back() |= (number >> i & 1) << count % 8;
            }
        }
        return *this;
    }
    /// Codes go as they are written.
    TPayload& Code(std::string_view bits) {
        // The first character takes the lowest free bit. Code("10") therefore writes 1 and then 0,
        // while Put(2, {2}) writes 0 and then 1.
        for (const char bit : bits) Put(1, {bit == '1'});
        return *this;
    }
    /// Codes of `bits` bits for all 2^bits values; that of a value is its complement.
    TPayload& FlatTree(uint32_t bits) {
        // A run byte holds the number of values less 1 in its high half and the code length less 1
        // in its low half. Six bits need 64 / 16 = 4 runs, so the bytes are 3 and four times 0xF5.
        // With fewer than 4 bits there would be no run at all.
        const uint32_t runs = (1 << bits) / 16;
        Put(8, {runs - 1});
        for (uint32_t i = 0; i < runs; ++i) Put(8, {0xF0 + bits - 1});
        return *this;
    }
    /// Value 0 is "1", 1 is "011111", and 2 to 63 count down from "0111101".
    TPayload& SkewedTree() { return Put(8, {5, 0x00, 0x05, 0xF6, 0xF6, 0xF6, 0xD6}); }
    /// Only 'a' has followers.
    TPayload& Followers(std::string_view ofA = "") {
        // The sets go from byte 255 down to 0, and an empty one still takes its 6-bit size.
        // Without followers the table is 256 * 6 bits, or 192 bytes.
        for (int byte = 255; byte >= 0; --byte) {
            const std::string_view set = byte == 'a' ? ofA : "";
            Put(6, {static_cast<uint32_t>(set.size())});
            for (const char follower : set) Put(8, {follower});
        }
        return *this;
    }

    Bytes bytes = {};
    // A payload given as plain bytes leaves this at 0. Put still appends behind them, because it
    // looks only at the remainder by 8.
    int count = 0;
};

TPayload Bits() {
    return {};
}

struct TCase {
    const char* what;
    Method method;
    TPayload payload;
    std::string plain;
    uint16_t flags = 0;

    // Sizes and CRC are taken from the case itself. In a case that must be refused the header is
    // thus in order, and only the payload can be the reason.
    TCodedHeader Header() const {
        TCrc32 crc;
        crc.UpdateCrc32(BytesOfText(plain));
        return {uint32_t(payload.bytes.size()), uint32_t(plain.size()), crc.Value(), method, flags};
    }
};

// An empty optional stands for a refusal, which keeps it apart from a block that decodes to an
// empty text.
std::optional<std::string> Decode(const TCodedHeader& header, const Bytes& payload) {
    TByteWriter block;
    block.Write(header);
    block.Put(payload);
    const TCountedBlock plain = DecodeBlock(block.View(), kLongestCodedInput);
    if (!plain) return std::nullopt;
    return std::string(TextOfBytes(plain.Span()));
}

// In the shrunk cases each code after the first adds a string, from 257 on: the last string and
// the first byte of the new one. After a, b and 257 = "ab", code 259 is only being made, so it is
// "ab" and its own first byte, "aba". In the clearing case 257 stays because 259 = "abc" is built
// on it; 258 is freed and becomes "cd".
std::vector<TCase> SoundCases() {
    using enum Method;
    // An imploded match is a 0 bit, the low bits of the distance, and codes for its high part and
    // its length. With two trees, 1 + 1 = 2 back and 1 + 2 = 3 bytes. With three trees the least
    // length is 3: value 63 takes a further byte, 63 + 3 + 255 = 321, and the far distance is 2 *
    // 128 + 66 + 1 = 323.
    return {
        {"stored", Stored, {{'a', 'b', 'c'}}, "abc"},
        {"a, b, 257 and the still unknown 259", Shrunk, {{0x61, 0xC4, 0x04, 0x1C, 0x08}}, "abababa"},
        {"widening", Shrunk, Bits().Put(9, {'a', 256, 1}).Put(10, {'b', 257}), "abab"},
        {"a clear keeps ab and frees 258", Shrunk, Bits().Put(9, {'a', 'b', 257, 'c', 256, 2, 'd', 258, 257}),
         "ababcdcdab"},
        {"followers by index, and a byte that is none", Reduced1,
         Bits().Followers("xyz").Put(8, {'a'}).Code("0").Put(2, {2}).Put(8, {'a'}).Code("1").Put(8, {'q'}),
         "azaq"},
        {"an escaped escape, a copy", Reduced1, Bits().Followers().Put(8, {'x', 144, 0, 144, 2, 1}),
         "x\x90x\x90x\x90x"},
        {"a copy from before the start", Reduced2, Bits().Followers().Put(8, {'x', 144, 1, 2}), "x\0\0x\0"s},
        {"a long copy", Reduced3, Bits().Followers().Put(8, {'x', 144, 31, 6, 0}), std::string(41, 'x')},
        {"a far copy", Reduced4, Bits().Followers().Put(8, {'x', 'y', 144, 15, 255, 0, 144, 0x11, 18}),
         "x" + std::string(274, 'y') + "xyyy"},
        {"two trees: a, b and 3 bytes from 2 back", Imploded,
         Bits()
             .SkewedTree()
             .FlatTree(6)
             .Put(9, {'a' * 2 + 1, 'b' * 2 + 1})
             .Code("0")
             .Put(6, {1})
             .Code("111111"
                   "011111"),
         "ababa"},
        {"three trees: the longest match, then 3 bytes from 323 back", Imploded,
         Bits()
             .FlatTree(8)
             .SkewedTree()
             .FlatTree(6)
             .Code("1"
                   "10011110"
                   "1"
                   "10011101")
             .Code("0")
             .Put(7, {0})
             .Code("111111"
                   "0000000")
             .Put(8, {255})
             .Code("0")
             .Put(7, {66})
             .Code("111101"
                   "1"),
         "a" + std::string(322, 'b') + "abb", 6},
        {"a match in the zeros before the start, cut at the stated size", Imploded,
         Bits().FlatTree(6).FlatTree(6).Code("0").Put(6, {9}).Code("111111"
                                                                   "111000"),
         std::string(4, '\0')},
    };
}

TEST(Crc32, HasTheStandardCheckValue) {
    // The text comes in two parts, so the state has to carry over from one call to the next.
    TCrc32 crc;
    crc.UpdateCrc32(BytesOfText("1234"));
    crc.UpdateCrc32(BytesOfText("56789"));
    EXPECT_EQ(crc.Value(), 0xCBF43926u);
}

TEST(Decoders, ReadPayloadsMadeByHand) {
    for (const TCase& c : SoundCases()) EXPECT_EQ(Decode(c.Header(), c.payload.bytes), c.plain) << c.what;
}

TEST(Decoders, RefuseAWrongCrcAndAPayloadThatEndsEarly) {
    for (const TCase& c : SoundCases()) {
        TCodedHeader header = c.Header();
        header.crc ^= 1;
        EXPECT_FALSE(Decode(header, c.payload.bytes)) << c.what;
        // A fresh header has the right CRC again, so the short size is the only thing wrong. The
        // shortest payload has 3 bytes, so the subtraction cannot wrap.
        header = c.Header();
        header.payloadSize -= 3;
        EXPECT_FALSE(Decode(header, c.payload.bytes)) << c.what;
    }
}

TEST(Decoders, RefusePayloadsThatMakeNoSense) {
    using enum Method;
    // The low bit 1 marks a literal, which uses neither tree. A decoder that overlooked the bad
    // tree would give "a" with the right CRC, so the tree itself has to be refused.
    const auto thenA = [](TPayload trees) { return trees.FlatTree(6).Put(9, {'a' * 2 + 1}); };
    // Each bad tree has one fault. The 48 and the 80 values use up their codes exactly: 16/32 +
    // 16/64 + 16/64 = 1, and 48/64 + 32/128 = 1. The other two have the right 64 values, but
    // 64/128 leaves half of the codes over and 64/32 needs twice as many as there are.
    const TCase cases[] = {
        {"14-bit codes", Shrunk,
         Bits()
             .Put(9, {'a', 256, 1})
             .Put(10, {256, 1})
             .Put(11, {256, 1})
             .Put(12, {256, 1})
             .Put(13, {256, 1})
             .Put(14, {'b'}),
         "ab"},
        {"a string that is its own prefix", Shrunk, Bits().Put(9, {'a', 258, 258, 258}), "aaaaaaaaa"},
        {"follower 3 of 3", Reduced1, Bits().Followers("xyz").Put(8, {'a'}).Code("0").Put(2, {3}), "a\0"s},
        {"48 values", Imploded, thenA(Bits().Put(8, {2, 0xF4, 0xF5, 0xF5})), "a"},
        {"80 values", Imploded, thenA(Bits().Put(8, {4, 0xF5, 0xF5, 0xF5, 0xF6, 0xF6})), "a"},
        {"codes left over", Imploded, thenA(Bits().Put(8, {3, 0xF6, 0xF6, 0xF6, 0xF6})), "a"},
        {"too few codes", Imploded, thenA(Bits().Put(8, {3, 0xF4, 0xF4, 0xF4, 0xF4})), "a"},
    };
    for (const TCase& c : cases) EXPECT_FALSE(Decode(c.Header(), c.payload.bytes)) << c.what;
}

TEST(Decoders, TakeNoMemoryForAHeaderThatCannotBeTrue) {
    const TCodedHeader headers[] = {
        {101, 100, 0, Method::Stored},      {100, 101, 0, Method::Stored},
        {100, 100000, 0, Method::Shrunk},   {100, 100000, 0, Method::Reduced1},
        {100, 100000, 0, Method::Imploded}, {100, 100, 0, Method{7}},
    };
    for (const TCodedHeader& header : headers) {
        const TInjectedFault allocation(FaultPoint::Allocation);
        EXPECT_FALSE(Decode(header, Bytes(100)));
        // That the fault did not happen shows that no allocation was even tried. The index names
        // the header.
        EXPECT_FALSE(allocation.Happened()) << &header - headers;
    }
    EXPECT_FALSE(DecodeBlock(Bytes(15), kLongestCodedInput));
}

TEST(Decoders, TakeNoMemoryForMoreThanTheCallerCanHold) {
    for (const TCase& c : SoundCases()) {
        TByteWriter block;
        block.Write(c.Header());
        block.Put(c.payload.bytes);
        {
            // The fault must end with this scope, since the same block has to decode right after
            // it.
            const TInjectedFault allocation(FaultPoint::Allocation);
            EXPECT_FALSE(DecodeBlock(block.View(), c.plain.size() - 1)) << c.what;
            EXPECT_FALSE(allocation.Happened()) << c.what;
        }
        EXPECT_TRUE(DecodeBlock(block.View(), c.plain.size())) << c.what;
        EXPECT_EQ(TextOfBytes(DecodeHead(block.View(), 3)), c.plain.substr(0, 3)) << c.what;
    }
}

TEST(Decoders, PastTheirFirst16MBTakeAtMost256TimesTheirPayload) {
    // For 10,000 bytes the factor allows only 2,560,000, so the 16 MB decide. For 100,000 bytes it
    // allows 25,600,000, which is more than 16 MB and decides instead.
    const struct {
        const char* what;
        uint32_t payloadSize, plainSize;
        Method method;
        bool taken;
    } cases[] = {
        {"16 MB of a short payload", 10000, 16 << 20, Method::Shrunk, true},
        {"a byte more", 10000, (16 << 20) + 1, Method::Shrunk, false},
        {"256 times the payload", 100000, 25'600'000, Method::Reduced1, true},
        {"a byte more", 100000, 25'600'001, Method::Reduced1, false},
    };
    TMessageLog messages;
    for (const auto& c : cases) {
        TByteWriter block;
        block.Write(TCodedHeader{c.payloadSize, c.plainSize, 0, c.method});
        block.Put(Bytes(c.payloadSize));
        // Starts after the block is built, so that only the memory of the decoder counts. No case
        // decodes, so the allocation alone tells whether the header was accepted.
        const TAllocationWatch watch;
        EXPECT_FALSE(DecodeBlock(block.View(), kLongestCodedInput)) << c.what;
        EXPECT_EQ(watch.Largest() > 0, c.taken) << c.what;
    }
    EXPECT_TRUE(messages.Take().empty());
}

TEST(Decoders, TakeMemoryAsThePayloadGivesBytes) {
    // 250,000 codes could be strings of up to 8,192 bytes each; these are single bytes.
    TPayload payload;
    // These are 281,250 bytes, and 256 times that is 72,000,000. The stated 70,000,000 therefore
    // pass the check of the header, and only the way the output grows can keep the memory low.
    for (int i = 0; i < 250000; ++i) payload.Put(9, {'a'});
    const TCodedHeader header = {uint32_t(payload.bytes.size()), 70'000'000, 0, Method::Shrunk};
    const TAllocationWatch watch;
    EXPECT_FALSE(Decode(header, payload.bytes));
    EXPECT_LT(watch.Largest(), header.plainSize / 4);
}

TEST(Decoders, EndABlockWhoseOutputCannotGrow) {
    const TCountedBlock coded = CodeBlock(Bytes(24 << 20));
    TMessageLog messages;
    // Set only after coding, so that the ceiling meets the decoder alone.
    const TMemoryCeiling ceiling(20 << 20);
    EXPECT_FALSE(DecodeBlock(coded.Span(), kLongestCodedInput));
    EXPECT_EQ(messages.Take().size(), 1u);
}

TEST(Decoders, StopOnceTheirOutputRefusesBytes) {
    const uint32_t plainSize = 4'000'000;
    const TCountedBlock coded = CodeBlock(Bytes(plainSize));
    const TCodedHeader header = TByteReader(coded.Span()).Read<TCodedHeader>();
    TCoder_ReadableOnly payload(coded.Span().subspan(sizeof header));
    TDecoderInput input(payload);
    input.SetBudget(header.payloadSize);
    // The first flush of the window leaves the most of it behind.
    TCoder_ReadWrite plain(10, TCoder_ReadWrite::Fixed);
    ASSERT_TRUE(plain.Open());
    TDecoderOutput output(plain, plainSize);
    explode(input, output, header.flags);
    // Reads what explode left in the same payload. More than nine tenths must remain, so the
    // decoder may not run on through the input once the output is full.
    Bytes rest(header.payloadSize);
    EXPECT_GT(payload.Read(rest), header.payloadSize * 9 / 10);
}

}  // namespace
