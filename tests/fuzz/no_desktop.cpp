// The build machine has no clipboard and no DDE, so these export targets cannot be had.
#include "export/writer/export_target.h"

std::unique_ptr<TExportTarget> OpenClipboardText(const TExportParams&, HWND) {
    return nullptr;
}

std::unique_ptr<TExportTarget> OpenWordProcessor(const TExportParams&) {
    return nullptr;
}

std::unique_ptr<TExportTarget> OpenSpreadsheet() {
    return nullptr;
}
