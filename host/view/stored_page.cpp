#include "stored_page.h"

#include "pane.h"

namespace {

Pages ReadImage(const Path& file) {
    Pages pages;
    TPane pane;
    if (!pane.LoadPageImage(file)) return pages;
    if (std::optional<TStoredPage> page = TStoredPage::Of(pane.Handle())) pages.push_back(std::move(*page));
    return pages;
}

Pages ReadDocument(const std::string& file) {
    Pages pages;
    while (pages.size() < kMostPages) {
        TPGFileHeader header = {};
        if (!PG_LoadPGFromFile(file.c_str(), &header, static_cast<int32_t>(pages.size()))) break;
        pages.emplace_back(header.transfer);
    }
    return pages;
}

}  // namespace

TStoredPage& TStoredPage::operator=(TStoredPage&& other) noexcept {
    std::swap(record_, other.record_);
    return *this;
}

std::optional<TStoredPage> TStoredPage::Of(HWND pane) {
    PGT record = {};
    if (!PG_GetTransfer(pane, &record)) return std::nullopt;
    return TStoredPage(record);
}

bool TStoredPage::ShowIn(HWND pane, bool withImage) const {
    PGT shown = record_;
    if (!withImage) {
        shown.blocks[PG_BLOCK_IMAGE] = nullptr;
        shown.sizes[PG_BLOCK_IMAGE] = 0;
    }
    return PG_SetTransfer(pane, &shown);
}

bool TStoredPage::HasSame(int block, const TStoredPage& other) const {
    const auto content = [block](const PGT& record) {
        std::string bytes(record.sizes[block], '\0');
        PG_MEM_COPY_GH_TO_PTR(record.blocks[block], 0, static_cast<int32_t>(bytes.size()), bytes.data());
        return bytes;
    };
    return content(record_) == content(other.record_);
}

void TStoredPage::SwapBlock(int block, TStoredPage& other) {
    const PGT mine = record_;
    record_.blocks[block] = other.record_.blocks[block];
    record_.sizes[block] = other.record_.sizes[block];
    other.record_.blocks[block] = mine.blocks[block];
    other.record_.sizes[block] = mine.sizes[block];
}

Pages ReadPages(const Path& file) {
    if (HasExtension(file, L".bmp") || HasExtension(file, L".tif")) return ReadImage(file);
    const std::optional<std::string> name = LibraryPath(file);
    if (!name) return {};
    return ReadDocument(*name);
}

bool WritePages(const Path& file, const Pages& pages) {
    const TTemporaryFile whole(L".pg");
    const std::string name = LibraryPath(whole.Name()).value_or("");
    for (const TStoredPage& page : pages) {
        TPGFileHeader header = {};
        header.transfer = page.Record();
        if (!PG_SavePGToFile(name.c_str(), &header, &page != &pages.front())) return false;
    }
    const std::optional<std::string> bytes = ReadBytes(whole.Name());
    return bytes && WriteBytes(file, *bytes);
}

bool HasExtension(const Path& file, const wchar_t* extension) {
    return lstrcmpiW(file.extension().c_str(), extension) == 0;
}
