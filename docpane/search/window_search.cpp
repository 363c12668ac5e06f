// Marking the host's search on the window's page.
#include "docpane/window/pg_window.h"

void TPG_Window::SetSearchedText(const TFindTextRecord& record) {
    const bool wasMarked = !searchTerms_.Marks().empty();
    searchTerms_.Set(page_.searchText.View(), record);
    if (wasMarked || !searchTerms_.Marks().empty()) InvalidateRect(window_, nullptr, TRUE);
}
