/*
 * Puts a coded block or a TIFF file behind a prefix whose magic tells the two apart, and takes
 * them out again. Bytes that cannot be coded travel without a prefix, so UnpackBlock looks for the
 * magic first and passes a block without it through. A packed block is decoded under a bound that
 * its own first bytes can lower, and its real length is checked afterwards.
 */
#include "docpane/storage/packed_block.h"

#include <algorithm>

#include "compress/coded_block.h"
#include "foundation/byte_reader.h"
#include "imaging/tiff/tiff.h"

namespace {

constexpr uint32_t kPackedMagic = 0xAA7FF733, kTiffMagic = 0xAA7FF734;

/// Behind the content of a packed block.
constexpr int64_t kPackedSlack = 30000;

#pragma pack(push, 1)
struct TBlockPrefix {
    uint32_t totalLength;
    uint32_t magic;
    /// Never examined.
    uint8_t version = 0;
};
#pragma pack(pop)
static_assert(sizeof(TBlockPrefix) == 9);

bool HasMagic(ByteView block, uint32_t magic) {
    TByteReader in(block);
    in.Skip(offsetof(TBlockPrefix, magic));
    return in.Read<uint32_t>() == magic;
}

TCountedBlock Wrap(ByteView body, uint32_t magic, int64_t slack) {
    // The total counts the prefix too: a body of 100 bytes gives 109.
    const TBlockPrefix prefix = {static_cast<uint32_t>(sizeof prefix + body.size()), magic};
    TCountedBlock block(prefix.totalLength + slack);
    if (!block) return block;
    MemCopy(block.Span().data(), &prefix, sizeof prefix);
    MemCopy(block.Span().data() + sizeof prefix, body.data(), body.size());
    block.Shorten(prefix.totalLength);
    return block;
}

/// No bytes when the prefix states more than the block has.
ByteView BodyOf(ByteView block) {
    TByteReader in(block);
    const auto prefix = in.Read<TBlockPrefix>();
    // A total below 9 would make the subtraction wrap to a huge length, so the reader has to fail
    // before Take gets it.
    in.Require(prefix.totalLength >= sizeof prefix);
    return in.Take(prefix.totalLength - sizeof prefix);
}

}  // namespace

TCountedBlock PackBlock(ByteView plain) {
    const TCountedBlock coded = CodeBlock(plain);
    return coded ? Wrap(coded.Span(), kPackedMagic, kPackedSlack) : TCountedBlock::CopyOf(plain);
}

bool IsPackedBlock(ByteView block) {
    return HasMagic(block, kPackedMagic);
}

std::optional<TUnpackedBlock> UnpackBlock(ByteView block, const TBlockKind& kind) {
    // The result only views the caller's bytes, which must outlive it, and none of the kind's
    // limits is applied.
    if (!IsPackedBlock(block)) return TUnpackedBlock(block);
    const ByteView coded = BodyOf(block);
    uint64_t most = kind.most;
    if (kind.headSize > 0) {
        // A head that does not tell a length admits a block no longer than itself.
        const Bytes head = DecodeHead(coded, kind.headSize);
        most = std::min(most, kind.length(head).value_or(head.size()));
    }
    TCountedBlock plain = DecodeBlock(coded, most);
    // A kind that finds no length yields nullopt, which equals no size, so that block is refused
    // too.
    if (!plain || kind.length(plain.Span()) != plain.Size()) return std::nullopt;
    return TUnpackedBlock(std::move(plain));
}

TCountedBlock MakeTiffBlock(const TRKDib& image) {
    const TCountedBlock tiff = DibToTiff(image.Packed());
    return tiff ? Wrap(tiff.Span(), kTiffMagic, 0) : TCountedBlock();
}

bool IsTiffBlock(ByteView block) {
    return HasMagic(block, kTiffMagic);
}

TRKDib ReadTiffBlock(ByteView block) {
    TRKDib image;
    image.AttachBlock(TiffToDib(BodyOf(block)));
    return image;
}
