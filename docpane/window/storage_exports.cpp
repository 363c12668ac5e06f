// The exports of transfer records and document files.
#include "docpane/storage/document_file.h"
#include "docpane/window/pane_class.h"

void WINAPI SetToNULL_PGT(PGT* transfer) {
    if (transfer) *transfer = {};
}

void WINAPI FreePGT(PGT* transfer) {
    if (!transfer) return;
    for (size_t i = 0; i < PG_BLOCK_COUNT; ++i) rk_MemFree(transfer->blocks[i]);
    *transfer = {};
}

int32_t WINAPI PG_GetTransfer(HWND window, PGT* transfer) {
    return WithPane(window, 0, [&](TPG_Window& pane) { return transfer && pane.GetTransfer(*transfer); });
}

int32_t WINAPI PG_SetTransfer(HWND window, const PGT* transfer) {
    if (!transfer) return 0;
    return WithPane(window, 0, [&](TPG_Window& pane) {
        const TLockedTransfer locked(*transfer);
        const std::optional<TTransferView> view = locked.LenientView();
        return view && pane.SetTransfer(*view);
    });
}

int32_t WINAPI PG_SavePGToFile(const char* path, TPGFileHeader* header, int32_t append) {
    if (!path || !header) return 0;
    for (size_t i = 0; i < PG_BLOCK_COUNT; ++i) {
        if (!header->transfer.blocks[i]) header->transfer.sizes[i] = 0;
    }
    const bool saved = Guarded(false, [&] {
        const TLockedTransfer locked(header->transfer);
        const std::optional<TTransferView> view = locked.View();
        return view && SaveDocumentPage(path, *header, *view, append);
    });
    header->key = 0;
    return saved;
}

int32_t WINAPI PG_LoadPGFromFile(const char* path, TPGFileHeader* header, int32_t page) {
    if (!path || !header) return 0;
    return Guarded(false, [&] {
        std::optional<TTransfer> transfer = LoadDocumentPage(path, *header, page);
        if (transfer) header->transfer = transfer->Release();
        return transfer.has_value();
    });
}

int32_t WINAPI PG_SaveCurrentToFile(HWND window, const char* path, const TPGFileHeader* header,
                                    int32_t append) {
    return WithPane(window, 0, [&](TPG_Window& pane) {
        return path && pane.SaveCurrentToFile(path, header ? *header : TPGFileHeader(), append);
    });
}

int32_t WINAPI PG_LoadCurrentFromFile(HWND window, const char* path, TPGFileHeader* header, int32_t page) {
    TPGFileHeader withoutKey = {};
    return WithPane(window, 0, [&](TPG_Window& pane) {
        return path && pane.LoadCurrentFromFile(path, header ? *header : withoutKey, page);
    });
}
