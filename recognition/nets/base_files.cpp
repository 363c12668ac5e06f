/*
 * Loads and saves fixed-size tables whole, reporting the outcome as an error word.
 */
#include "recognition/nets/base_files.h"

ErrorWord LoadTable(ByteSpan table, std::string_view dataPath, std::string_view extension) {
    const std::string path = ChangeExtension(dataPath, extension);
    TRK_File file = TRK_File::OpenToRead(path);
    // A file that exists but cannot be opened is an error; an absent one leaves the table as it
    // was.
    if (!file) return FileExists(path) ? ErrorWord::ReadFailed : ErrorWord::None;
    if (file.Length() != static_cast<int64_t>(table.size())) return kWrongTableLength;
    Bytes bytes(table.size());
    if (!file.Read(bytes)) return ErrorWord::ReadFailed;
    std::ranges::copy(bytes, table.begin());
    return ErrorWord::None;
}

ErrorWord SaveTable(ByteView table, std::string_view dataPath, std::string_view extension) {
    const bool written = WriteWholeFile(ChangeExtension(dataPath, extension), table);
    return written ? ErrorWord::None : ErrorWord::WriteFailed;
}
