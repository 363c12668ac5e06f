/*
 * Reads pages from images, text files and saved documents, writes them back, and moves them in and
 * out of a pane. ReadPages picks the reader by extension; images and text pass through a temporary
 * pane, as the library does its work there. All readers return an empty list on failure. A page is
 * a record of memory handles with their sizes, so copying a record copies the handles and not the
 * contents.
 */
#include "stored_page.h"

#include "console.h"
#include "pane.h"

namespace {

constexpr uint16_t kLinesPerPage = 50;

Pages ReadImage(const Path& file) {
    Pages pages;
    TPane pane;
    if (!pane.LoadPageImage(file)) return pages;
    if (std::optional<TStoredPage> page = TStoredPage::Of(pane.Handle())) pages.push_back(std::move(*page));
    return pages;
}

/// An imported page comes without a search text; the pane can make one.
TStoredPage ImportedPage(HWND pane, HGLOBAL block, uint32_t size) {
    // Only the first block and its size are filled in; all others start as null and zero.
    PGT record = {PG_PAGE_RECOGNISED, {block}, {size}};
    // The pane must hold the page before it can be asked for the search text.
    PG_SetTransfer(pane, &record);
    uint32_t searchSize = 0;
    record.blocks[PG_BLOCK_SEARCH_TEXT] = PG_GetAllSearchTexts(pane, nullptr, &searchSize);
    record.sizes[PG_BLOCK_SEARCH_TEXT] = searchSize;
    return TStoredPage(record);
}

/// A file that is not UTF-8 is taken to be in the library's code page already.
Pages ReadText(const Path& file) {
    const std::string bytes = ReadBytes(file).value_or("");
    const std::optional<std::wstring> text = DecodeUtf8(bytes);
    // The import reads from a named file, so the text is first written to a temporary one in the
    // library's encoding.
    const TTemporaryFile copy(L".txt");
    if (!WriteBytes(copy.Name(), text ? ToLibraryText(*text) : bytes)) return {};

    TImportParams params = {};
    params.linesPerPage = kLinesPerPage;
    LibraryPath(copy.Name()).value_or("").copy(params.path, sizeof params.path - 1);
    const TPane pane;
    PG_ImportFromFile(pane.Handle(), &params);
    Pages pages;
    // The count starts at zero, so an import that fills in nothing gives an empty list.
    for (int i = 0; i < params.pageCount; ++i) {
        pages.push_back(ImportedPage(pane.Handle(), params.blocks[i], params.sizes[i]));
    }
    return pages;
}

Pages ReadDocument(const std::string& file) {
    Pages pages;
    while (pages.size() < kMostPages) {
        TPGFileHeader header = {};
        // The number of pages read so far is also the index of the next one. The first page that
        // fails to load ends the document.
        if (!PG_LoadPGFromFile(file.c_str(), &header, static_cast<int32_t>(pages.size()))) break;
        pages.emplace_back(header.transfer);
    }
    return pages;
}

}  // namespace

TStoredPage& TStoredPage::operator=(TStoredPage&& other) noexcept {
    // The former record passes to other instead of being lost, so each record still has one
    // holder.
    std::swap(record_, other.record_);
    return *this;
}

std::optional<TStoredPage> TStoredPage::Of(HWND pane) {
    PGT record = {};
    if (!PG_GetTransfer(pane, &record)) return std::nullopt;
    return TStoredPage(record);
}

bool TStoredPage::ShowIn(HWND pane, bool withImage) const {
    // A copy of the handles: leaving out the image here does not take it from the stored page.
    PGT shown = record_;
    if (!withImage) {
        shown.blocks[PG_BLOCK_IMAGE] = nullptr;
        shown.sizes[PG_BLOCK_IMAGE] = 0;
    }
    return PG_SetTransfer(pane, &shown);
}

// Compares the bytes and not the handles, so equal contents in separate memory count as the same.
// Different sizes never match, and two empty blocks do.
bool TStoredPage::HasSame(int block, const TStoredPage& other) const {
    const auto content = [block](const PGT& record) {
        std::string bytes(record.sizes[block], '\0');
        PG_MEM_COPY_GH_TO_PTR(record.blocks[block], 0, static_cast<int32_t>(bytes.size()), bytes.data());
        return bytes;
    };
    return content(record_) == content(other.record_);
}

void TStoredPage::SwapBlock(int block, TStoredPage& other) {
    // Keeps the old handle and size while they are overwritten. After the exchange each handle is
    // still held by one page only.
    const PGT mine = record_;
    record_.blocks[block] = other.record_.blocks[block];
    record_.sizes[block] = other.record_.sizes[block];
    other.record_.blocks[block] = mine.blocks[block];
    other.record_.sizes[block] = mine.sizes[block];
}

Pages ReadPages(const Path& file) {
    if (HasExtension(file, L".bmp") || HasExtension(file, L".tif")) return ReadImage(file);
    if (HasExtension(file, L".txt")) return ReadText(file);
    return ReadDocument(LibraryPath(file).value_or(""));
}

bool WritePages(const Path& file, const Pages& pages) {
    // The document is put together in a temporary file, so a page that fails to save leaves the
    // target file untouched.
    const TTemporaryFile whole(L".pg");
    const std::string name = LibraryPath(whole.Name()).value_or("");
    for (const TStoredPage& page : pages) {
        TPGFileHeader header = {};
        header.transfer = page.Record();
        // The last argument is false for the first page and true for each later one, found by
        // comparing addresses: three pages give 0, 1, 1.
        if (!PG_SavePGToFile(name.c_str(), &header, &page != &pages.front())) return false;
    }
    const std::optional<std::string> bytes = ReadBytes(whole.Name());
    return bytes && WriteBytes(file, *bytes);
}

bool HasExtension(const Path& file, const wchar_t* extension) {
    // Ignores case, so SCAN.TIF counts as a .tif file. The extension is given with its dot.
    return lstrcmpiW(file.extension().c_str(), extension) == 0;
}
