// One page of a document file, as bytes:
//
//     the 844-byte page header, block 1, a 4-byte check of the key, blocks 2 to 7, the record's u32 flags
//
// with each block behind its u32 size. All but the sizes and the flags is scrambled.
#pragma once

#include <functional>

#include "docpane/storage/transfer_record.h"

constexpr int32_t kDocumentVersion = 96001;
constexpr size_t kStoredHeaderSize = 844;
constexpr size_t kKeyCheckSize = sizeof(uint32_t), kPageFlagsSize = sizeof(uint32_t);

/// The PGT in `header` is ignored, and the key is used but not stored.
Bytes WriteDocumentPage(const TPGFileHeader& header, const TTransferView& transfer);

/// Reads a page with the key in `header`. As soon as the page's own header is read it replaces `header`, with
/// an empty PGT and no key. Nothing for a damaged page, a newer version, a wrong key, or no memory.
std::optional<TTransfer> ReadDocumentPage(ByteView page, TPGFileHeader& header);

/// Fills `into` with the bytes that lie `offset` bytes into what follows the last whole page of a file; false
/// when they are not all there.
using TReadRest = std::function<bool(int64_t offset, ByteSpan into)>;

/// Whether the `length` bytes behind the last whole page of a file are what a killed writer leaves: the start
/// of one of this library's pages, shorter than its header says, whose size fields and flags hold its
/// header's as far as they reach, and in which no other page could start. Another could where the fixed
/// bytes of this library's start recur, or where a whole page lies whose version the reader takes, whatever
/// its handle fields hold, and whose size fields and flags hold its header's. Anything else, such as a page
/// damaged in the middle of a file or pages behind a stump, is not; nor is a stump whose own bytes hold such
/// a start, which is then kept. It reads the rest once, a chunk at a time.
bool IsTornPage(int64_t length, const TReadRest& read);
