// TPageExportView: a page as the export sees it.
#pragma once

#include <optional>

#include "docpane/storage/page_content.h"
#include "docpane/view/zoom_map.h"
#include "docpane/window/status_bar.h"
#include "export/export_view.h"

class TPageExportView final : public TExportView {
public:
    /// The page need not be the one that the window shows.
    TPageExportView(HWND window, const TPageContent& page, const TPG_ZoomMap& map, TStatusBar& status)
        : window_(window), page_(page), map_(map), status_(status) {}

    HWND WindowHandle() const override { return window_; }
    const TOCRContainer& RecognisedPage() const override { return page_.container.Page(); }
    std::vector<SIZE> MeasureCharacters(const LOGFONTA& font, std::string_view characters) const override;
    RECT WindowToPage(const RECT& rect) const override { return map_.ToPageRect(rect); }
    std::vector<RECT> UnrecognisedPieces() const override;
    void DrawProgressBar(int32_t percent) override { status_.DrawProgressBar(percent); }

    /// The page's search text (see TPGSearchContainer): no bytes for a page without text, nothing on failure.
    std::optional<Bytes> SearchText();

private:
    HWND window_;
    const TPageContent& page_;
    const TPG_ZoomMap& map_;
    TStatusBar& status_;
};
