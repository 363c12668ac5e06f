// Handing the window's page to the export.
#include "docpane/window/page_export_view.h"
#include "docpane/window/pg_window.h"
#include "export/blocks_debug.h"
#include "export/page_export.h"

bool TPG_Window::ExportPage(HWND status, const TExportParams& params) {
    const TStatusScope scope(status_, status);
    TPageExportView view(window_, page_, map_, status_);
    return ExportPageWithParams(view, params);
}

// Nothing is exported yet: the parameters are stored and the tracker's tool is switched, and
// ExportSelection later works with those parameters and with the status window left set here.
// Returns 1 for a page without content, else what SetParams answers.
int32_t TPG_Window::ArmSelectionExport(HWND status, const TExportParams& params) {
    if (page_.container.IsEmpty()) return 1;
    Deselect();
    status_.SetWindow(status);
    LeaveZoomMode();
    tracker_.tool = Tool::Export;
    return selectionWriter_.SetParams(params);
}

void TPG_Window::ExportSelection(const RECT& area) {
    // Not the armed writer itself, which the host would close under the export by arming another.
    TExportTools writer;
    writer.SetParams(selectionWriter_.Params());
    writer.SetExportRect(area);
    TPageExportView view(window_, page_, map_, status_);
    ExportPageText(view, writer);
    // Ends what ArmSelectionExport left open. Clearing comes first, while the status window is
    // still attached.
    status_.ClearStatus();
    status_.SetWindow(nullptr);
}

TCountedBlock TPG_Window::GetAllSearchTexts(HWND status) {
    const TStatusScope scope(status_, status);
    const std::optional<Bytes> text = TPageExportView(window_, page_, map_, status_).SearchText();
    return text ? TCountedBlock::CopyOf(*text) : TCountedBlock();
}

void TPG_Window::ShowBlocks() {
    const TClientDC dc(window_);
    // The device context is set in a copy, so that map_ does not keep one that is released when
    // this method returns.
    TPG_ZoomMap map = map_;
    map.SetDC(dc.Get());
    const auto draw = [&map](const RECT& line, std::string_view label) {
        map.DrawFrame(line, true);
        map.DrawText(label, line, DT_CENTER | DT_WORDBREAK);
    };
    ShowBlocksDebug(TPageExportView(window_, page_, map_, status_), dc.Get(), draw);
}
