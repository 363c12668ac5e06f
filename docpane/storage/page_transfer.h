// From a page to the blocks of its transfer record, and back.
#pragma once

#include "docpane/storage/page_content.h"
#include "docpane/storage/transfer_record.h"

/// All of the page or, when memory runs out, nothing.
std::optional<TTransfer> PackPage(const TPageContent& page);

/// Nothing when any block is damaged or memory runs out. A record without a page memory image gets `header`.
std::optional<TPageContent> UnpackPage(const TTransferView& transfer, const TPageHeader& header);
