// TPG_Window: the state of one viewer window. It joins a page (TPageContent), the view onto it (TPG_ZoomMap,
// TViewModes), the mouse (TPG_Tracker) and the host's status window (TStatusBar), and keeps them in step.
// Each group of its operations has a source file of its own.
//
// Whenever the host gets control (the message pump, a message box, any message sent), it may replace the page
// or destroy the window. The object outlives every call into it (see pane_class.h), but pointers into its
// page do not outlive such a moment.
#pragma once

#include <string>

#include "docpane/editing/tracker.h"
#include "docpane/storage/page_content.h"
#include "docpane/view/view_modes.h"
#include "docpane/view/zoom_map.h"
#include "docpane/window/status_bar.h"
#include "export/writer/export_tools.h"

struct TPageLook;
struct TPrintSetup;
struct TTransferView;

class TPG_Window {
public:
    // ---- pg_window.cpp: life, modes and messages

    TPG_Window(HWND window, int32_t tableIndex);
    TPG_Window(const TPG_Window&) = delete;
    TPG_Window& operator=(const TPG_Window&) = delete;

    HWND Handle() const { return window_; }
    TPageContent& Page() { return page_; }
    const TPageContent& Page() const { return page_; }
    const TPG_ZoomMap& Map() const { return map_; }
    const TViewModes& Modes() const { return modes_; }
    bool IsPageEmpty() const { return page_.IsPageEmpty(); }

    /// Back to an empty page in zoom mode. The data path, the page header and the map stay.
    void Reset();
    /// Takes a page that was built aside and shows all of it. The modes stay.
    void ReplacePage(TPageContent&& page);
    /// Rises whenever the page is replaced, its image changes or the window is destroyed. Compare it before
    /// and after the host has had control.
    uint32_t PageSerial() const { return pageSerial_; }

    void EnterZoomMode();
    void LeaveZoomMode();
    void Deselect();

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // ---- window_view.cpp: fitting and scrolling

    /// Brings the scroll bars up to date and has the window repainted.
    void Refresh();
    void FitFullPage();
    void UseClientRect();
    /// The zoom in 16384ths.
    void SetFixedZoom(uint32_t zoom);
    /// `bar` is SB_HORZ or SB_VERT, `code` an SB_ scroll request.
    void Scroll(int bar, int code, int32_t thumb = 0);

    // ---- window_paint.cpp

    bool EraseBackground(HDC dc) const;
    void Paint();
    void PrintPage(HDC printer, bool components, const TPrintSetup& setup);
    void DrawDecompressionNotice() const;

    // ---- window_image.cpp: the page image

    /// Resets the window, also when the file turns out to hold no image.
    void LoadImageFile(const std::string& path);
    /// Shows the image, if there is one; white on black is inverted first unless `keepColours` is set.
    void LoadImageBlock(TRKDib image, bool keepColours = false);
    /// Deletes the bitmap.
    void LoadGdiBitmap(HBITMAP bitmap);
    void InvertImage();
    void CutEmptyBorders();
    void Rotate90();
    void SetResolution(uint32_t dpi);

    // ---- window_recognition.cpp: the long work, during which the host's messages are pumped

    void SetDataPath(std::string_view path);
    bool RecogniteAll(HWND status, const TRecognitionOptions& options, uint32_t* cancel);
    void MakeStraight();
    /// Shows the progress and lets the host act. Other than 0 when the work is to stop.
    int32_t ReportProgress(int32_t percent);

    // ---- window_storage.cpp: transfer records and document files

    /// After a failure the record holds no blocks.
    bool GetTransfer(PGT& record) const;
    /// False, with the window as it was, for a damaged record and when memory runs out.
    bool SetTransfer(const TTransferView& transfer);
    /// A page with neither image nor text is not saved, and unless it was to be appended the file is deleted.
    bool SaveCurrentToFile(const std::string& path, TPGFileHeader header, bool append) const;
    bool LoadCurrentFromFile(const std::string& path, TPGFileHeader& header, int32_t index);

    // ---- window_export.cpp

    bool ExportPage(HWND status, const TExportParams& params);
    int32_t ArmSelectionExport(HWND status, const TExportParams& params);
    /// Exports an area of the window to the target that was armed.
    void ExportSelection(const RECT& area);
    /// An empty block for a page without text, and when memory runs out.
    TCountedBlock GetAllSearchTexts(HWND status);

private:
    class TLongWork;

    /// Lets go of all that refers into the page, which is about to be replaced.
    void LeavePage();
    void UpdateScrollBars();
    bool EraseGrey(HDC dc) const;
    TPageLook Look() const;

    HWND window_;
    int32_t tableIndex_;
    std::string dataPath_;

    TPageContent page_;
    uint32_t pageSerial_ = 0;

    TPG_ZoomMap map_;
    TViewModes modes_;
    TPG_Tracker tracker_;

    TStatusBar status_;
    /// Null unless a recognition or a straightening is under way.
    TLongWork* work_ = nullptr;
    TExportTools selectionWriter_;
};
