// The document file: pages (document_page.h) one after the other, with no header or directory of its own.
// A page is found by walking the sizes of those before it, and is never rewritten in place.
#pragma once

#include <string>

#include "docpane/storage/transfer_record.h"

/// An index outside 0..PG_MAX_DOCUMENT_PAGES - 1 means page 0. See ReadDocumentPage for `header` and
/// failures.
std::optional<TTransfer> LoadDocumentPage(const std::string& path, TPGFileHeader& header, int32_t index);

/// The bytes that SaveDocumentPage writes; on their own they are a file of one page.
Bytes NewDocumentPage(TPGFileHeader& header, const TTransferView& transfer);

/// Writes a page in place of the file, or behind its last whole page. It notes the version and the time
/// in `header`, and ignores its PGT. After a failure the file has the pages it had.
/// Nothing is appended to a file in which the new page could not be found again.
[[nodiscard]] bool SaveDocumentPage(const std::string& path, TPGFileHeader& header,
                                    const TTransferView& transfer, bool append);
