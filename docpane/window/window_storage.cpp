// The window's page as a transfer record, and as a page of a document file.
#include "docpane/storage/document_file.h"
#include "docpane/storage/page_transfer.h"
#include "docpane/window/pg_window.h"
#include "foundation/file.h"

namespace {

class TWaitCursor {
public:
    TWaitCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~TWaitCursor() { SetCursor(previous_); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    HCURSOR previous_;
};

}  // namespace

bool TPG_Window::GetTransfer(PGT& record) const {
    // Zeroed first, so that after a failure the record holds nothing of what the host had in it.
    record = {};
    std::optional<TTransfer> transfer = PackPage(page_);
    if (transfer) record = transfer->Release();
    return transfer.has_value();
}

bool TPG_Window::SetTransfer(const TTransferView& transfer) {
    const TWaitCursor waiting;
    DrawDecompressionNotice();
    // The notice must go also when the record is refused.
    InvalidateRect(window_, nullptr, TRUE);

    // The record is unpacked beside the current page, with that page's header, and Reset follows
    // only on success: after a refusal the window still has its old page.
    std::optional<TPageContent> page = UnpackPage(transfer, page_.container.Header());
    if (!page) return false;
    Reset();
    ReplacePage(std::move(*page));
    return true;
}

bool TPG_Window::SaveCurrentToFile(const std::string& path, TPGFileHeader header, bool append) const {
    if (!page_.IsStorable()) {
        // Without `append`, an old document at this path goes even though nothing is saved; with
        // it, the earlier pages stay.
        if (!append) RemoveFile(path);
        return false;
    }
    const std::optional<TTransfer> transfer = PackPage(page_);
    return transfer && SaveDocumentPage(path, header, transfer->View(), append);
}

bool TPG_Window::LoadCurrentFromFile(const std::string& path, TPGFileHeader& header, int32_t index) {
    const std::optional<TTransfer> transfer = LoadDocumentPage(path, header, index);
    // False can mean a page that could not be read as well as one that SetTransfer refused.
    return transfer && SetTransfer(transfer->View());
}
