#include "docpane/storage/document_page.h"

#include <algorithm>
#include <cstring>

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

/// A page header as it is stored, with only the fields that are the same in every one.
const TStoredHeader& BlankHeader() {
    static const TStoredHeader blank = [] {
        TStoredHeader header = {};
        header.version = kDocumentVersion;
        return Scrambled(header, kHeaderSeed);
    }();
    return blank;
}

/// Whether the bytes, as far as they go, agree with the fields that are the same in every page header.
bool MayStartPage(ByteView bytes) {
    const ByteView blank = BytesOf(BlankHeader());
    const auto agrees = [&](size_t offset, size_t size) {
        const size_t end = std::min(offset + size, bytes.size());
        return offset >= end || std::equal(&bytes[offset], bytes.data() + end, &blank[offset]);
    };
    return agrees(offsetof(TStoredHeader, version), sizeof TStoredHeader::version) &&
           agrees(offsetof(TStoredHeader, noHandles), sizeof TStoredHeader::noHandles);
}

/// The bytes that MayStartPage compares lie within this many of a page's start.
constexpr size_t kFixedSpan = offsetof(TStoredHeader, noHandles) + sizeof TStoredHeader::noHandles;

/// Whether the bytes at `offset`, as far as they lie within `length`, are those expected.
bool Agrees(const TReadRest& read, int64_t length, int64_t offset, ByteView expected) {
    if (offset >= length) return true;
    Bytes found(static_cast<size_t>(std::min<int64_t>(length - offset, expected.size())));
    return read(offset, found) && std::equal(found.begin(), found.end(), expected.begin());
}

/// Whether the fields that MayStartPage compares lie whole anywhere in the `length` bytes but at their start.
/// They are read in chunks, so that one at a time is held.
bool HoldsAnotherPageStart(int64_t length, const TReadRest& read) {
    constexpr int64_t kStartsAChunk = 1 << 16;
    // A header's first byte is one of those compared, and the cheapest to look for.
    const uint8_t lead = BytesOf(BlankHeader())[0];
    Bytes chunk;
    for (int64_t first = 1; first + int64_t{kFixedSpan} <= length; first += kStartsAChunk) {
        const int64_t starts = std::min(kStartsAChunk, length - int64_t{kFixedSpan} - first + 1);
        chunk.resize(static_cast<size_t>(starts) + kFixedSpan - 1);
        if (!read(first, chunk)) return true;
        const uint8_t* const end = chunk.data() + starts;
        for (const uint8_t* at = chunk.data(); at < end; ++at) {
            at = static_cast<const uint8_t*>(std::memchr(at, lead, static_cast<size_t>(end - at)));
            if (!at) break;
            if (MayStartPage({at, kFixedSpan})) return true;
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
    in.Require(stored.version <= kDocumentVersion);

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
    if (!read(0, head) || !MayStartPage(head)) return false;
    if (head.size() == kStoredHeaderSize) {
        const TStoredHeader stored = Scrambled(TByteReader(head).Read<TStoredHeader>(), kHeaderSeed);
        // A writer puts down a page from its start on, so every size field that it reached, and the flags,
        // hold what the header says. A byte lost or added in the middle of a file shifts them, and another
        // file behind a stump puts its own bytes where they would be.
        int64_t field = kStoredHeaderSize;
        for (size_t i = 0; i < PG_BLOCK_COUNT; ++i) {
            if (!Agrees(read, length, field, BytesOf(stored.sizes[i]))) return false;
            field +=
                sizeof stored.sizes[i] + int64_t{stored.sizes[i]} + (i == PG_BLOCK_PAGE ? kKeyCheckSize : 0);
        }
        if (length >= field + int64_t{kPageFlagsSize} || !Agrees(read, length, field, BytesOf(stored.flags)))
            return false;
    }
    // Shorter than the page its header gives, so one pass over it reads less than a page. Whole pages behind
    // a stump may end before its next size field; their own headers show them.
    return !HoldsAnotherPageStart(length, read);
}
