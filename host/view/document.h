// TDocument: the open pages. A pane shows one of them, and what happens to it there is read back from it.
#pragma once

#include "stored_page.h"

class TDocument {
public:
    explicit TDocument(HWND pane) : pane_(pane) {}

    size_t Count() const { return pages_.size(); }
    size_t Index() const { return index_; }
    const TStoredPage& Page(size_t index) const { return pages_[index]; }

    /// Of the page that is shown.
    bool IsRecognised() const { return Count() > 0 && pages_[index_].IsRecognised(); }
    bool HasImage() const { return Count() > 0 && pages_[index_].Has(PG_BLOCK_IMAGE); }
    bool ShowsImage() const { return HasImage() && !imageHidden_; }

    // Each of these is false, with nothing lost, for a damaged page and when memory runs out.

    /// There must be at least one page.
    bool Replace(Pages pages);
    bool Append(Pages pages);
    bool Show(size_t index);
    /// Recognised pages then show their text in place of their image.
    bool PreferText(bool text);
    /// There must be another page.
    bool RemoveShownPage();
    /// Brings the stored copy of the shown page up to date.
    bool ReadBack();
    bool Save(const Path& file);

    /// Whether notes, fields or the list of pages have changed since the last opening or saving.
    bool HasUnsavedWork() { return !ReadBack() || unsaved_; }

private:
    bool Display(const TStoredPage& page);

    HWND pane_;
    Pages pages_;
    size_t index_ = 0;
    bool preferText_ = false;
    bool imageHidden_ = false;
    bool unsaved_ = false;
};
