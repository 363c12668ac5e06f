// Handing the window's page to the export.
#include "docpane/window/page_export_view.h"
#include "docpane/window/pg_window.h"
#include "export/page_export.h"

bool TPG_Window::ExportPage(HWND status, const TExportParams& params) {
    const TStatusScope scope(status_, status);
    TPageExportView view(window_, page_, map_, status_);
    return ExportPageWithParams(view, params);
}

int32_t TPG_Window::ArmSelectionExport(HWND status, const TExportParams& params) {
    if (page_.container.IsEmpty()) return 1;
    status_.SetWindow(status);
    LeaveZoomMode();
    if (tracker_.HasSelection()) Deselect();
    tracker_.tool = Tool::Export;
    return selectionWriter_.SetParams(params);
}

void TPG_Window::ExportSelection(const RECT& area) {
    selectionWriter_.SetExportRect(area);
    TPageExportView view(window_, page_, map_, status_);
    ExportPageText(view, selectionWriter_);
    status_.ClearStatus();
    status_.SetWindow(nullptr);
}

TCountedBlock TPG_Window::GetAllSearchTexts(HWND status) {
    const TStatusScope scope(status_, status);
    const std::optional<Bytes> text = TPageExportView(window_, page_, map_, status_).SearchText();
    return text ? TCountedBlock::CopyOf(*text) : TCountedBlock();
}
