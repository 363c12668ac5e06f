/*
 * Keeps the stored pages in step with the one in the pane. Show, Append and Save first let
 * ReadBack copy the pane's state into the list, and index_ moves only once Display has succeeded.
 * Replace and RemoveShownPage skip ReadBack, because the shown page is being given up.
 */
#include "document.h"

bool TDocument::Display(const TStoredPage& page) {
    const bool hideImage = preferText_ && page.IsRecognised();
    if (!page.ShowIn(pane_, !hideImage)) return false;
    imageHidden_ = hideImage;
    return true;
}

bool TDocument::ReadBack() {
    if (pages_.empty()) return true;
    // An open editor commits its text when it loses the focus.
    if (IsChild(pane_, GetFocus())) SetFocus(pane_);
    std::optional<TStoredPage> page = TStoredPage::Of(pane_);
    if (!page) return false;
    // The pane got this page without its image, so the stored copy supplies it before being
    // overwritten.
    if (imageHidden_) page->SwapBlock(PG_BLOCK_IMAGE, pages_[index_]);
    unsaved_ = unsaved_ || !page->HasSame(PG_BLOCK_USERS, pages_[index_]);
    pages_[index_] = std::move(*page);
    return true;
}

bool TDocument::Replace(Pages pages) {
    if (!Display(pages.front())) return false;
    pages_ = std::move(pages);
    index_ = 0;
    unsaved_ = false;
    return true;
}

bool TDocument::Append(Pages pages) {
    if (!ReadBack() || !Display(pages.front())) return false;
    index_ = pages_.size();
    for (TStoredPage& page : pages) pages_.push_back(std::move(page));
    unsaved_ = true;
    return true;
}

bool TDocument::Show(size_t index) {
    if (!ReadBack() || !Display(pages_[index])) return false;
    index_ = index;
    return true;
}

bool TDocument::PreferText(bool text) {
    preferText_ = text;
    return Show(index_);
}

bool TDocument::RemoveShownPage() {
    const bool isLast = index_ + 1 == pages_.size();
    if (!Display(pages_[isLast ? index_ - 1 : index_ + 1])) return false;
    pages_.erase(pages_.begin() + index_);
    // Of three pages, removing the last moves index_ from 2 to 1; removing the first leaves it at
    // 0, now the next page.
    index_ -= isLast;
    unsaved_ = true;
    return true;
}

bool TDocument::Save(const Path& file) {
    if (!ReadBack() || !WritePages(file, pages_)) return false;
    unsaved_ = false;
    return true;
}
