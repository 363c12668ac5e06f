// Any bytes as a coded block, and any bytes through the coder and back.
#include "compress/encode/compress_block.h"
#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "tests/fuzz/fuzz_target.h"
#include "trainer/random.h"

namespace {

constexpr size_t kLongestPlain = 150'000;

#pragma pack(push, 1)
/// A few bytes that stand for many, so that a short input fills the coders' windows and tables. The stretch
/// is `literals` bytes of the input, then noise, then a repeat of what came before.
struct TStretch {
    uint8_t literals;
    uint16_t noise;
    /// Below 128 the noise is even, over twice as many values; from there on it is steeply uneven.
    uint8_t skew;
    uint16_t distance, repeat;
};
#pragma pack(pop)

uint8_t NoiseByte(TRandom& random, uint8_t skew) {
    if (skew < 128) return static_cast<uint8_t>(random.Below(2 * skew + 2));
    // Such frequencies ask for longer codes than the format has.
    return static_cast<uint8_t>(std::countr_zero(random.Bits()) * (skew - 127));
}

Bytes Expand(TByteReader& in) {
    Bytes plain;
    TRandom random(0);
    while (in.Remaining() > 0 && plain.size() < kLongestPlain) {
        const auto stretch = in.Read<TStretch>();
        for (const uint8_t byte : in.Take(std::min<size_t>(stretch.literals, in.Remaining())))
            plain.push_back(byte);
        for (int i = 0; i < stretch.noise; ++i) plain.push_back(NoiseByte(random, stretch.skew));
        if (plain.empty()) continue;
        const size_t distance = 1 + stretch.distance % plain.size();
        for (int i = 0; i < stretch.repeat; ++i) plain.push_back(plain[plain.size() - distance]);
    }
    return plain;
}

TCountedBlock Coded(ByteView plain, Method method) {
    TCoder_ReadableOnly input(plain);
    TCoder_ReadWrite output(plain.size() + kCodingMargin, TCoder_ReadWrite::Fixed);
    Check(output.Open() && CompressBlock(input, output, method) == CoderError::None,
          "any bytes can be coded");
    return output.Detach();
}

void RunRoundTrip(ByteView input) {
    TByteReader in(input);
    const bool shrinks = in.Read<uint8_t>() & 1;
    const Bytes plain = Expand(in);
    if (plain.empty()) return;
    const TCountedBlock coded = shrinks ? Coded(plain, Method::Shrunk) : CodeBlock(plain);
    Check(coded.Size() <= plain.size() + sizeof(TCodedHeader), "coding costs no more than the header");
    Check(SameBytes(DecodeBlock(coded.Span(), kLongestCodedInput).Span(), plain), "coded bytes come back");
}

constexpr TStretch kSampleStretches[] = {
    {0, 30, 127, 0, 0}, {0, 200, 1, 7, 60}, {0, 900, 129, 500, 400}, {0, 9000, 20, 8191, 700}};

TSeeds RoundTripSeeds() {
    TSeeds seeds;
    for (const TStretch& stretch : kSampleStretches) {
        for (const uint8_t shrinks : {0, 1}) {
            TByteWriter out;
            out.Write(shrinks);
            out.Write(stretch);
            seeds.push_back(out.Release());
        }
    }
    return seeds;
}

void RunDecode(ByteView block) {
    const TCountedBlock plain = DecodeBlock(block, kLongestCodedInput);
    Check(!plain || plain.Size() == TByteReader(block).Read<TCodedHeader>().plainSize, "the stated size");
}

/// Nothing writes these methods. Without follower sets, the payload is the bytes themselves.
Bytes ReducedBlock(Method method) {
    constexpr size_t kEmptyFollowerSets = 256 * 6 / 8;
    constexpr std::string_view kBytesAndACopy = "some bytes\x90\x05\x03 and more";
    TByteWriter out;
    out.Write(TCodedHeader{kEmptyFollowerSets + kBytesAndACopy.size(), 27, 0, method, 0});
    out.Put(Bytes(kEmptyFollowerSets));
    out.Put(BytesOfText(kBytesAndACopy));
    return out.Release();
}

TSeeds DecodeSeeds() {
    TSeeds seeds;
    for (const TStretch& stretch : kSampleStretches) {
        TByteReader in(BytesOf(stretch));
        const Bytes plain = Expand(in);
        for (const Method method : {Method::Shrunk, Method::Imploded})
            seeds.push_back(CopyOf(Coded(plain, method).Span()));
    }
    for (const Method method : {Method::Reduced1, Method::Reduced4}) seeds.push_back(ReducedBlock(method));
    return seeds;
}

const TFuzzTarget decode("decode", RunDecode, DecodeSeeds);
const TFuzzTarget roundTrip("round_trip", RunRoundTrip, RoundTripSeeds);

}  // namespace
