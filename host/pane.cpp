/*
 * Wraps the library's window calls behind paths and optionals. A page is loaded first, then
 * recognised, then exported or saved, all through the window that the constructor makes. A name
 * that the code page cannot hold is replaced by a temporary copy on loading, and refused on
 * saving.
 */
#include "pane.h"

namespace {

// Changes the folder for the whole process until the end of the scope, so relative names in other
// threads are affected too.
class TCurrentFolder {
public:
    explicit TCurrentFolder(const Path& folder) : previous_(std::filesystem::current_path()) {
        SetCurrentDirectoryW(folder.c_str());
    }
    ~TCurrentFolder() { SetCurrentDirectoryW(previous_.c_str()); }

private:
    Path previous_;
};

}  // namespace

Path DataFolder() {
    wchar_t library[MAX_PATH] = {};
    GetModuleFileNameW(GetModuleHandleW(L"pg_pane2.dll"), library, MAX_PATH);
    return Path(library).parent_path() / L"data";
}

bool HasTrainedFiles() {
    return GetFileAttributesW((DataFolder() / L"ocr.0cp").c_str()) != INVALID_FILE_ATTRIBUTES;
}

TPane::TPane(HWND parent) {
    // The library is initialised once for the process, by the first pane; a failure is remembered
    // as well.
    static const bool registered = PG_Init(0) != 0;
    if (!registered) return;
    window_ = CreateWindowA(PG_PANE_CLASS, "", parent ? WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN : 0, 0, 0, 0,
                            0, parent ? parent : HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), nullptr);
}

bool TPane::LoadPageImage(const Path& image) {
    if (const std::optional<std::string> name = LibraryPath(image)) {
        PG_LoadDIB(window_, name->c_str());
    } else {
        const TTemporaryFile copy(image.extension());
        CopyFileW(image.c_str(), copy.Name().c_str(), FALSE);
        // The copy inherits a read-only attribute, which would keep the temporary file from being
        // deleted.
        SetFileAttributesW(copy.Name().c_str(), FILE_ATTRIBUTE_NORMAL);
        PG_LoadDIB(window_, LibraryPath(copy.Name()).value_or("").c_str());
    }
    return PG_GetPageHeader(window_, nullptr) == 0;
}

bool TPane::Recognise(const TRecognitionOptions& options, HWND status, uint32_t* cancel) {
    // The library cuts a data path at its first dot, also in the name of a folder; a relative one has none.
    const TCurrentFolder data(DataFolder());
    PG_SetDataPath(window_, "ocr");
    return PG_RecogniteAll(window_, status, &options, cancel);
}

bool TPane::SavePage(const Path& document, bool append) const {
    const std::optional<std::string> name = LibraryPath(document);
    return name && PG_SaveCurrentToFile(window_, name->c_str(), nullptr, append);
}

std::optional<std::string> TPane::Export(uint16_t target) const {
    const TTemporaryFile file(L".out");
    TExportParams params = {};
    params.lineBreaks = 1;
    params.target = target;
    const std::optional<std::string> name = LibraryPath(file.Name());
    // Leaves room for the closing NUL, which copy does not write and the zeroed params supply.
    if (!name || name->size() >= sizeof params.name) return std::nullopt;
    name->copy(params.name, name->size());
    return ExportPG(window_, nullptr, &params) ? ReadBytes(file.Name()) : std::nullopt;
}
