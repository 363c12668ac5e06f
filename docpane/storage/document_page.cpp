#include "docpane/storage/document_page.h"

#include <algorithm>

#include "docpane/storage/scrambler.h"
#include "foundation/byte_reader.h"

namespace {

// Constants of the format: with other values no existing file can be read.
constexpr uint32_t kHeaderSeed = 0x5D1C93A7;
constexpr uint32_t kCheckSeed = 0x2B86E4D1;
constexpr uint32_t kBlockAddend = 0x7A3F58C9;

/// TPGFileHeader as the 32-bit build has it, whose fields need no padding.
struct TStoredHeader {
    int32_t version;
    uint8_t hostData[sizeof TPGFileHeader::hostData];
    uint32_t saveTime;
    uint32_t isProtected;
    uint32_t flags;
    uint32_t noHandles[PG_BLOCK_COUNT];
    uint32_t sizes[PG_BLOCK_COUNT];
    uint32_t noKey;
};
static_assert(sizeof(TStoredHeader) == kStoredHeaderSize);
static_assert(sizeof(TPGFileHeader) == kStoredHeaderSize + PG_BLOCK_COUNT * (sizeof(HGLOBAL) - 4));

template <PlainRecord T>
T Scrambled(T record, uint32_t seed) {
    ScrambleBytes(WritableBytesOf(record), seed);
    return record;
}

/// Scrambles a block, and unscrambles it.
void ScrambleBlock(ByteSpan block, const TStoredHeader& header, uint32_t key) {
    ScrambleBytes(block, static_cast<uint32_t>(block.size()) + kBlockAddend);
    if (header.isProtected) ScrambleBytes(block, key);
}

TStoredHeader ToStored(const TPGFileHeader& header, const TTransferView& transfer) {
    TStoredHeader stored = {};
    stored.version = static_cast<int32_t>(header.version);
    MemCopy(stored.hostData, header.hostData, sizeof stored.hostData);
    stored.saveTime = header.saveTime;
    stored.isProtected = header.isProtected;
    stored.flags = transfer.flags;
    for (size_t i = 0; i < PG_BLOCK_COUNT; ++i)
        stored.sizes[i] = static_cast<uint32_t>(transfer.blocks[i].size());
    return stored;
}

TPGFileHeader FromStored(const TStoredHeader& stored) {
    TPGFileHeader header = {};
    header.version = static_cast<uint32_t>(stored.version);
    MemCopy(header.hostData, stored.hostData, sizeof stored.hostData);
    header.saveTime = stored.saveTime;
    header.isProtected = stored.isProtected;
    return header;
}

/// Whether the reader takes a page with this header: it refuses only a newer version.
bool IsReadable(const TStoredHeader& header) {
    return header.version <= kDocumentVersion;
}

/// A page header as this library stores it, with only the fields that it writes the same in every one.
const TStoredHeader& BlankHeader() {
    static const TStoredHeader blank = [] {
        TStoredHeader header = {};
        header.version = kDocumentVersion;
        return Scrambled(header, kHeaderSeed);
    }();
    return blank;
}

/// Whether the bytes, as far as they go, agree with the fields that this library writes the same in every
/// page header: the current version and handles of 0.
bool HasFixedBytes(ByteView bytes) {
    const ByteView blank = BytesOf(BlankHeader());
    const auto agrees = [&](size_t offset, size_t size) {
        const size_t end = std::min(offset + size, bytes.size());
        return offset >= end || std::equal(&bytes[offset], bytes.data() + end, &blank[offset]);
    };
    return agrees(offsetof(TStoredHeader, version), sizeof TStoredHeader::version) &&
           agrees(offsetof(TStoredHeader, noHandles), sizeof TStoredHeader::noHandles);
}

/// The bytes that HasFixedBytes compares lie within this many of a page's start.
constexpr size_t kFixedSpan = offsetof(TStoredHeader, noHandles) + sizeof TStoredHeader::noHandles;

/// Whether the bytes at `offset`, as far as they lie within `length`, are those expected.
bool Agrees(const TReadRest& read, int64_t length, int64_t offset, ByteView expected) {
    if (offset >= length) return true;
    Bytes found(static_cast<size_t>(std::min<int64_t>(length - offset, expected.size())));
    return read(offset, found) && std::equal(found.begin(), found.end(), expected.begin());
}

/// Where the page whose header lies at `start` ends, when its size fields and its flags, as far as they lie
/// within `length`, hold what the header says. A writer puts down a page from its start on, so every field
/// that it reached does. A byte lost or added in the middle of a file shifts them, and other bytes put their
/// own where they would be.
std::optional<int64_t> AgreeingPageEnd(const TStoredHeader& header, int64_t start, int64_t length,
                                       const TReadRest& read) {
    int64_t field = start + int64_t{kStoredHeaderSize};
    for (size_t i = 0; i < PG_BLOCK_COUNT; ++i) {
        if (!Agrees(read, length, field, BytesOf(header.sizes[i]))) return std::nullopt;
        field += sizeof header.sizes[i] + int64_t{header.sizes[i]} + (i == PG_BLOCK_PAGE ? kKeyCheckSize : 0);
    }
    if (!Agrees(read, length, field, BytesOf(header.flags))) return std::nullopt;
    return field + int64_t{kPageFlagsSize};
}

/// A page's first size field lies at these offsets, in its header and behind it; and the bytes that
/// MayStartPage looks at first within this many of its start.
constexpr size_t kSizeInHeader = offsetof(TStoredHeader, sizes), kSizeBehindHeader = kStoredHeaderSize;
constexpr size_t kFirstSignsSpan = std::max(kFixedSpan, kSizeBehindHeader + sizeof(uint32_t));

/// Whether the first size field behind the header at `page` holds what the header says, both read as
/// stored. The scrambler lays the same key stream over every header, whatever it holds, so the header's size
/// lies under the blank header's bytes.
bool FirstSizeAgrees(const uint8_t* page) {
    const ByteView mask = BytesOf(BlankHeader()).subspan(kSizeInHeader, sizeof TStoredHeader::sizes[0]);
    for (size_t i = 0; i < mask.size(); ++i)
        if ((page[kSizeInHeader + i] ^ mask[i]) != page[kSizeBehindHeader + i]) return false;
    return true;
}

/// Whether a page could start `start` bytes into the `length` bytes, of which `head` are the first ones
/// there: one of this library's own, whose fixed bytes show however little of it is left, or a whole page of
/// any writer that the reader takes, whose size fields and flags hold what its header says.
bool MayStartPage(ByteView head, int64_t start, int64_t length, const TReadRest& read) {
    if (head.size() >= kFixedSpan && HasFixedBytes(head.first(kFixedSpan))) return true;
    if (head.size() < kFirstSignsSpan || !FirstSizeAgrees(head.data())) return false;
    const TStoredHeader header = Scrambled(TByteReader(head).Read<TStoredHeader>(), kHeaderSeed);
    if (!IsReadable(header)) return false;
    const std::optional<int64_t> end = AgreeingPageEnd(header, start, length, read);
    return end && *end <= length;
}

/// Starts looked at together, since most such blocks show no sign of a page at all.
constexpr size_t kStartsABlock = 64;

/// Whether any of the kStartsABlock starts from `bytes`, each with its kFirstSignsSpan bytes there, shows the
/// first two bytes of either sign that MayStartPage looks at first: the fixed bytes that a page of this
/// library's begins with, or a first size field that holds what its header says. The compiler turns the loop
/// into vector steps when it stands alone.
[[gnu::noinline]] bool BlockShowsASign(const uint8_t* bytes, ByteView blank) {
    const uint8_t lead[] = {blank[0], blank[1]}, mask[] = {blank[kSizeInHeader], blank[kSizeInHeader + 1]};
    uint8_t signs = 0;
    for (size_t at = 0; at < kStartsABlock; ++at) {
        const uint8_t* const page = bytes + at;
        const uint8_t fixed = (page[0] ^ lead[0]) | (page[1] ^ lead[1]);
        const uint8_t sized = (page[kSizeBehindHeader] ^ page[kSizeInHeader] ^ mask[0]) |
                              (page[kSizeBehindHeader + 1] ^ page[kSizeInHeader + 1] ^ mask[1]);
        signs |= (fixed == 0) | (sized == 0);
    }
    return signs;
}

/// Whether a page could start anywhere in the `length` bytes but at their start. They are read in chunks, so
/// that one at a time is held.
bool HoldsAnotherPageStart(int64_t length, const TReadRest& read) {
    constexpr int64_t kStartsAChunk = 1 << 16;
    const ByteView blank = BytesOf(BlankHeader());
    Bytes chunk;
    for (int64_t first = 1; first + int64_t{kFixedSpan} <= length; first += kStartsAChunk) {
        const auto starts =
            static_cast<size_t>(std::min(kStartsAChunk, length - int64_t{kFixedSpan} - first + 1));
        // Each start with the bytes that MayStartPage looks at first, as far as the rest has them.
        chunk.resize(static_cast<size_t>(std::min<int64_t>(starts + kFirstSignsSpan - 1, length - first)));
        if (!read(first, chunk)) return true;
        for (size_t block = 0; block < starts; block += kStartsABlock) {
            const size_t end = std::min(block + kStartsABlock, starts);
            if (end - block == kStartsABlock && end + kFirstSignsSpan - 1 <= chunk.size() &&
                !BlockShowsASign(chunk.data() + block, blank))
                continue;
            for (size_t at = block; at < end; ++at) {
                const ByteView head =
                    ByteView(chunk).subspan(at, std::min(chunk.size() - at, kFirstSignsSpan));
                if (MayStartPage(head, first + static_cast<int64_t>(at), length, read)) return true;
            }
        }
    }
    return false;
}

}  // namespace

Bytes WriteDocumentPage(const TPGFileHeader& header, const TTransferView& transfer) {
    Bytes page;
    const auto put = [&](ByteView bytes) {
        page.resize(page.size() + bytes.size());
        const ByteSpan added = ByteSpan(page).last(bytes.size());
        MemCopy(added.data(), bytes.data(), bytes.size());
        return added;
    };
    const TStoredHeader stored = ToStored(header, transfer);
    put(BytesOf(Scrambled(stored, kHeaderSeed)));
    for (size_t i = 0; i < PG_BLOCK_COUNT; ++i) {
        put(BytesOf(stored.sizes[i]));
        ScrambleBlock(put(transfer.blocks[i]), stored, header.key);
        if (i == PG_BLOCK_PAGE) put(BytesOf(Scrambled(header.key, kCheckSeed)));
    }
    put(BytesOf(transfer.flags));
    return page;
}

std::optional<TTransfer> ReadDocumentPage(ByteView page, TPGFileHeader& header) {
    const uint32_t key = header.key;
    TByteReader in(page);
    const TStoredHeader stored = Scrambled(in.Read<TStoredHeader>(), kHeaderSeed);
    if (!in.Ok()) return std::nullopt;
    header = FromStored(stored);
    in.Require(IsReadable(stored));

    TTransfer transfer;
    for (size_t i = 0; i < PG_BLOCK_COUNT; ++i) {
        const ByteView bytes = in.Take(in.Read<uint32_t>());
        transfer.blocks[i] = TCountedBlock::CopyOf(bytes);
        in.Require(transfer.blocks[i].Size() == bytes.size());
        ScrambleBlock(transfer.blocks[i].Span(), stored, key);
        if (i == PG_BLOCK_PAGE) in.Require(Scrambled(in.Read<uint32_t>(), kCheckSeed) == key);
    }
    transfer.flags = in.Read<uint32_t>();
    if (!in.Ok()) return std::nullopt;
    return transfer;
}

bool IsTornPage(int64_t length, const TReadRest& read) {
    Bytes head(static_cast<size_t>(std::min<int64_t>(length, kStoredHeaderSize)));
    if (!read(0, head) || !HasFixedBytes(head)) return false;
    if (head.size() == kStoredHeaderSize) {
        const TStoredHeader stored = Scrambled(TByteReader(head).Read<TStoredHeader>(), kHeaderSeed);
        const std::optional<int64_t> end = AgreeingPageEnd(stored, 0, length, read);
        if (!end || *end <= length) return false;
    }
    // Shorter than the page its header gives, so one pass over it reads less than a page. Whole pages behind
    // a stump may end before its next size field; their own headers show them.
    return !HoldsAnotherPageStart(length, read);
}
