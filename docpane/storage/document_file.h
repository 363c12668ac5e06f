// The document file: pages one after the other, with no header or directory of its own. A page is
//
//     the 844-byte page header, block 1, a 4-byte check of the key, blocks 2 to 7, the record's u32 flags
//
// with each block behind its u32 size. All but the sizes and the flags is scrambled.
#pragma once

#include <string>

#include "docpane/storage/transfer_record.h"

/// A page index outside 0..kLastPageIndex means page 0.
constexpr int32_t kLastPageIndex = 100;

/// Reads a page with the key in `header`, which then becomes the page's header with an empty PGT. Nothing,
/// with `header` as it was, for a missing or damaged page, a newer version, a wrong key, or no memory.
std::optional<TTransfer> LoadDocumentPage(const std::string& path, TPGFileHeader& header, int32_t index);

/// Writes a page in place of the file, or behind its last whole page. It takes the key out of `header`, notes
/// the version and the time there, and ignores its PGT. After a failure the file has the pages it had.
[[nodiscard]] bool SaveDocumentPage(const std::string& path, TPGFileHeader& header,
                                    const TTransferView& transfer, bool append);
