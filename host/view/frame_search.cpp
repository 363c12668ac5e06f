// Searching the pages as the user types.
#include "console.h"
#include "frame.h"

// Built afresh from the bars at each call, so a search follows the present text and switches.
TFindTextRecord TFrame::Query() const {
    std::string pattern = ToLibraryText(bars_.Pattern());
    // A search text has no spaces.
    std::erase(pattern, ' ');
    TFindTextRecord query = {};
    // At most one byte less than the field is copied, so the zero from the initialiser always ends
    // the pattern.
    pattern.copy(query.pattern, sizeof query.pattern - 1);
    query.flags = PG_FIND_TERMS | PG_FIND_IN_SEARCH_TEXT;
    if (bars_.IsOn(TBars::kMatchCase)) query.flags |= PG_FIND_MATCH_CASE;
    if (bars_.IsOn(TBars::kTolerant)) query.flags |= PG_FIND_TOLERANT;
    return query;
}

bool TFrame::Matches(size_t page) const {
    const PGT& record = document_.Page(page).Record();
    // A copy of its own, since RK_FindText takes a pointer through which it could change the
    // query.
    TFindTextRecord query = Query();
    return RK_FindText(record.blocks[PG_BLOCK_SEARCH_TEXT], record.sizes[PG_BLOCK_SEARCH_TEXT], &query) ==
           PG_FOUND;
}

void TFrame::Search() {
    const TFindTextRecord query = Query();
    PG_SetSearchedText(pane_.Handle(), &query);
    std::wstring pages;
    for (size_t page = 0; page < document_.Count(); ++page) {
        if (Matches(page)) pages += (pages.empty() ? L"" : L", ") + std::to_wstring(page + 1);
    }
    // A comma appears only between two numbers: hits on the first and third page give "1, 3", a
    // single hit just "2".
    const bool several = pages.find(L',') != std::wstring::npos;
    const std::wstring found = several ? L"Found on pages " + pages + L". Enter goes to the next."
                                       : L"Found on page " + pages + L".";
    // The order matters: an empty pattern gets the hint whatever was found, and a missing hit is
    // blamed on an unread page before it is called not found.
    bars_.SetVerdict(!query.pattern[0]          ? L"Join words with & (all of them) or | (any of them)."
                     : !pages.empty()           ? found
                     : document_.IsRecognised() ? L"Not found."
                                                : L"Recognise the page first (F5).");
}

void TFrame::ShowNextMatch() {
    // Starts after the shown page and wraps round: with five pages and index 3 it tries 4, 0, 1
    // and 2. The shown page is left out, so a single page gives no move.
    for (size_t step = 1; step < document_.Count(); ++step) {
        const size_t page = (document_.Index() + step) % document_.Count();
        if (Matches(page)) return PageShown(document_.Show(page));
    }
}
