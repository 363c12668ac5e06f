// TPane: one viewer window of the library, and the calls that take a page from its file to its text.
#pragma once

#include "files.h"
#include "pg_pane2.h"

class TPane {
public:
    /// Without a parent the window is never shown, and needs no display.
    explicit TPane(HWND parent = nullptr);
    ~TPane() { DestroyWindow(window_); }
    TPane(const TPane&) = delete;
    TPane& operator=(const TPane&) = delete;

    /// Null when the window could not be made.
    HWND Handle() const { return window_; }

    bool LoadPageImage(const Path& image);
    bool Recognise(const TRecognitionOptions& options, HWND status = nullptr, uint32_t* cancel = nullptr);

    /// Stores the page in place of a document file, or as its last page.
    bool SavePage(const Path& document, bool append) const;

    /// What the library writes into a text file or an RTF file.
    std::optional<std::string> Export(uint16_t target) const;

private:
    HWND window_ = nullptr;
};

/// "data" beside the DLL.
Path DataFolder();
bool HasTrainedFiles();
