// Recognition and straightening as the host sees them: progress, the message pump and cancelling.
#include "docpane/window/page_export_view.h"
#include "docpane/window/pane_class.h"
#include "docpane/window/recognition_run.h"
#include "foundation/message_box.h"

namespace {

constexpr size_t kLongestDataPath = 255;
constexpr int32_t kStop = 1;

/// The user value is the window's place in the table.
int32_t WINAPI ProgressCallback(int32_t percent, void* user) {
    const std::shared_ptr<TPG_Window> pane = PaneAt(static_cast<int32_t>(reinterpret_cast<intptr_t>(user)));
    return pane ? Guarded(kStop, [&] { return pane->ReportProgress(percent); }) : kStop;
}

}  // namespace

/// Marks the window as busy for a scope. The work is void once the host has changed the page under it.
class TPG_Window::TLongWork {
public:
    TLongWork(TPG_Window& pane, const uint32_t* cancel)
        : pane_(pane),
          cancel_(cancel),
          pageSerial_(pane.pageSerial_),
          watch_{pane.status_, ProgressCallback, reinterpret_cast<void*>(intptr_t{pane.tableIndex_}),
                 [this] { return Answer() != 0; }} {
        pane.work_ = this;
    }
    ~TLongWork() { pane_.work_ = nullptr; }
    TLongWork(const TLongWork&) = delete;
    TLongWork& operator=(const TLongWork&) = delete;

    const TWorkWatch& Watch() const { return watch_; }

    /// The cancel word is not read after the window has gone: the host may have freed both together.
    int32_t Answer() const {
        if (pane_.pageSerial_ != pageSerial_) return kStop;
        return cancel_ ? static_cast<int32_t>(*cancel_) : 0;
    }

private:
    TPG_Window& pane_;
    const uint32_t* cancel_;
    uint32_t pageSerial_;
    TWorkWatch watch_;
};

void TPG_Window::SetDataPath(std::string_view path) {
    // A path that is refused must not leave the previous one in use: recognition then says what is wrong.
    dataPath_ = path.size() <= kLongestDataPath ? path : std::string_view();
}

int32_t TPG_Window::ReportProgress(int32_t percent) {
    if (status_.Window()) {
        status_.ShowProgress(percent);
        SpoolMessages();
    }
    return work_ ? work_->Answer() : 0;
}

bool TPG_Window::RecogniteAll(HWND status, const TRecognitionOptions& options, uint32_t* cancel) {
    if (work_) return false;
    status_.ClearStatus();
    StartStages();
    if (!page_.HasImage()) return false;
    if (page_.recognised) return true;
    if (cancel) *cancel = 0;
    if (dataPath_.empty()) {
        ShowMessage("Incorect data path", "", MB_OK | MB_ICONSTOP, window_);
        return false;
    }

    const TLongWork work(*this, cancel);
    std::optional<TPageContent> page;
    {
        const TStatusScope scope(status_, status);
        page = TRecognitionRun(options, dataPath_, work.Watch()).Recognise(page_);
        if (!page) return false;
        NextStage();
        const std::optional<Bytes> searchText = TPageExportView(window_, *page, map_, status_).SearchText();
        if (!searchText) return false;
        page->searchText.Set(*searchText);
    }
    if (work.Answer() != 0) return false;
    ReplacePage(std::move(*page));
    return true;
}

void TPG_Window::MakeStraight() {
    if (work_ || !page_.HasImage()) return;
    // Without a status window no messages are pumped, so the image stays in place throughout.
    const TStatusScope scope(status_, nullptr);
    const TLongWork work(*this, nullptr);
    StraightenPage(page_.image, work.Watch());
}
