/*
 * Clears and checks the page's lists through one shared enumeration. A list that `ForEachList`
 * does not name is neither emptied by `Clear` nor noticed by `Ok`.
 */
#include "recognition/page/ocr_container.h"

namespace {

// `Page` is deduced as const for `Ok`, so one enumeration serves both callers.
template <class Page, class Visit>
void ForEachList(Page& page, Visit visit) {
    [&](auto&... lists) { (visit(lists), ...); }(page.segments, page.objects, page.dcPieces, page.photos,
                                                 page.lines, page.text, page.alternates, page.fonts,
                                                 page.graphRects, page.pieces, page.bytes);
}

}  // namespace

void TOCRContainer::Clear() {
    ForEachList(*this, [](auto& list) { list.Clear(); });
}

bool TOCRContainer::Ok() const {
    bool ok = true;
    ForEachList(*this, [&](const auto& list) { ok = ok && list.Error() == ErrorWord::None; });
    return ok;
}
