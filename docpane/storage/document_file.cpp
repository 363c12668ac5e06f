#include "docpane/storage/document_file.h"

#include <ctime>

#include "docpane/storage/document_page.h"
#include "foundation/file.h"

namespace {

/// Where the page that starts here ends; nothing unless all of it is in the file.
std::optional<int64_t> PageEnd(TRK_File& file, int64_t start) {
    int64_t position = start + kStoredHeaderSize;
    for (size_t i = 0; i < PG_BLOCK_COUNT; ++i) {
        uint32_t size = 0;
        if (!file.Seek(position) || !file.Read(WritableBytesOf(size))) return std::nullopt;
        position += int64_t{size} + sizeof size + (i == PG_BLOCK_PAGE ? kKeyCheckSize : 0);
    }
    position += kPageFlagsSize;
    if (position > file.Length()) return std::nullopt;
    return position;
}

/// Where a page starts.
std::optional<int64_t> SeekPage(TRK_File& file, int32_t index) {
    std::optional<int64_t> position = 0;
    for (; index > 0 && position; --index) position = PageEnd(file, *position);
    return position;
}

std::optional<Bytes> ReadRange(TRK_File& file, int64_t start, int64_t end) {
    if (end - start > INT32_MAX) return std::nullopt;
    Bytes bytes(static_cast<size_t>(end - start));
    if (!file.Seek(start) || !file.Read(bytes)) return std::nullopt;
    return bytes;
}

/// The end of the last whole page. Nothing when what follows it is anything but the stump of an append, and
/// so may be worth something to its owner.
std::optional<int64_t> FindAppendPosition(TRK_File& file) {
    int64_t position = 0;
    while (const std::optional<int64_t> end = PageEnd(file, position)) position = *end;
    const auto readRest = [&](int64_t offset, ByteSpan into) {
        return file.Seek(position + offset) && file.Read(into);
    };
    if (!IsTornPage(file.Length() - position, readRest)) return std::nullopt;
    return position;
}

bool AppendPage(const std::string& path, ByteView page) {
    TRK_File file = TRK_File::OpenToUpdate(path);
    const std::optional<int64_t> position = FindAppendPosition(file);
    if (!position || !file.Truncate(*position)) return false;
    if (file.Write(page) && file.Flush()) return true;
    file.Truncate(*position);
    return false;
}

}  // namespace

std::optional<TTransfer> LoadDocumentPage(const std::string& path, TPGFileHeader& header, int32_t index) {
    TRK_File file = TRK_File::OpenToRead(path);
    const std::optional<int64_t> start = SeekPage(file, index < PG_MAX_DOCUMENT_PAGES ? index : 0);
    const std::optional<int64_t> end = start ? PageEnd(file, *start) : std::nullopt;
    const std::optional<Bytes> page = end ? ReadRange(file, *start, *end) : std::nullopt;
    return page ? ReadDocumentPage(*page, header) : std::nullopt;
}

Bytes NewDocumentPage(TPGFileHeader& header, const TTransferView& transfer) {
    header.version = kDocumentVersion;
    header.saveTime = static_cast<uint32_t>(std::time(nullptr));
    return WriteDocumentPage(header, transfer);
}

bool SaveDocumentPage(const std::string& path, TPGFileHeader& header, const TTransferView& transfer,
                      bool append) {
    const Bytes page = NewDocumentPage(header, transfer);
    return append && FileExists(path) ? AppendPage(path, page) : WriteWholeFile(path, page);
}
