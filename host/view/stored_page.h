// TStoredPage: a page outside any window, as a transfer record that frees its own blocks.
#pragma once

#include <utility>
#include <vector>

#include "files.h"
#include "pg_pane2.h"

class TStoredPage {
public:
    TStoredPage() = default;
    /// Takes the record's blocks over.
    explicit TStoredPage(const PGT& record) : record_(record) {}
    ~TStoredPage() { FreePGT(&record_); }
    TStoredPage(TStoredPage&& other) noexcept : record_(std::exchange(other.record_, {})) {}
    TStoredPage& operator=(TStoredPage&& other) noexcept;

    /// A copy of what the pane shows; nothing when memory runs out.
    static std::optional<TStoredPage> Of(HWND pane);
    /// A pane that has the image shows the image; one that has not shows the recognised text.
    bool ShowIn(HWND pane, bool withImage) const;

    const PGT& Record() const { return record_; }
    bool Has(int block) const { return record_.blocks[block] != nullptr; }
    bool IsRecognised() const { return record_.flags & PG_PAGE_RECOGNISED; }
    bool HasSame(int block, const TStoredPage& other) const;
    void SwapBlock(int block, TStoredPage& other);

private:
    PGT record_ = {};
};

using Pages = std::vector<TStoredPage>;

/// As many as a document file gives back.
constexpr size_t kMostPages = 101;

/// The pages of an image, of a ".txt" file or of a document file; none when it cannot be read.
Pages ReadPages(const Path& file);
/// An old file of that name stays until the new one has all the pages.
bool WritePages(const Path& file, const Pages& pages);

bool HasExtension(const Path& file, const wchar_t* extension);
