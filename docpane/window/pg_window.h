// TPG_Window: the state of one viewer window. It joins a page (TPageContent), the view onto it (TPG_ZoomMap,
// TViewModes), the mouse (TPG_Tracker) and the host's status window (TStatusBar), and keeps them in step.
// Each group of its operations has a source file of its own.
//
// Whenever the host gets control (the message pump, a message box, any message sent), it may replace the page
// or destroy the window. The object outlives every call into it (see pane_class.h), but pointers into its
// page do not outlive such a moment.
#pragma once

#include <optional>
#include <string>

#include "docpane/editing/in_place_edit.h"
#include "docpane/editing/tracker.h"
#include "docpane/forms/form_layout.h"
#include "docpane/search/search_terms.h"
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

    // ---- search/window_search.cpp

    void SetSearchedText(const TFindTextRecord& record);

    // ---- window_text.cpp: the title, and text files

    /// The first line of three characters or more; empty when there is none.
    std::string GetDocumentTitle() const;
    /// When no page is made, for lack of text or of memory, the window is as it was.
    void ImportTextFile(TImportParams& params);
    /// Replaces the recognised text alone, in one page of small print.
    void LoadTextFileIntoPage(const std::string& path);

    // ---- window_export.cpp

    bool ExportPage(HWND status, const TExportParams& params);
    int32_t ArmSelectionExport(HWND status, const TExportParams& params);
    /// Exports an area of the window to the target that was armed.
    void ExportSelection(const RECT& area);
    /// An empty block for a page without text, and when memory runs out.
    TCountedBlock GetAllSearchTexts(HWND status);
    /// Paints each block of lines, as the export sees them, in a colour of its own.
    void ShowBlocks();

    // ---- editing/window_selection.cpp. Points and rectangles are in window pixels, here and below.

    const TPG_Tracker& Tracker() const { return tracker_; }
    /// Null without a selection.
    TPG_UserComponent* Selected() { return page_.users.Item(tracker_.index); }

    /// The first component that shows at the point, or -1.
    int32_t ComponentAtPoint(POINT at) const;
    void SelectComponent(int32_t index);
    /// Also ends a drag, and commits an open editor.
    void Deselect();
    void ArmNewNote();
    void InvalidateBox(const RECT& box) const;
    void InvalidateAll() const;

    // ---- editing/window_editor.cpp: the in-place editor

    /// Over the selected component; without one, over the tracker's rectangle, for a new note.
    void OpenInPlaceEdit();
    /// Stores the text and tells the host. False when the host has answered by changing the page or the
    /// components, or by opening an editor: whatever was to follow is then left undone.
    bool CommitInPlaceEdit(bool drop);
    bool CommitAndKeep() { return CommitInPlaceEdit(false); }
    /// The text that was typed is lost.
    void CloseInPlaceEdit();
    LRESULT HandleEditorMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // ---- editing/window_activation.cpp: what a field does when it is clicked or tabbed to

    void ActivateField();
    void FocusNextField(bool backwards, bool lists);

    // ---- forms/window_fields.cpp

    void SetFormMode(bool design, bool scrollToField, bool grey);
    /// Enters fill mode, and activates the field of that number if there is one.
    void EditField(int32_t number);
    /// Activates component 0, in whatever mode the window is.
    void EditFirstComponent();

private:
    class TLongWork;

    /// Lets go of all that refers into the page, which is about to be replaced.
    void LeavePage();
    void UpdateScrollBars();
    bool EraseGrey(HDC dc) const;
    TPageLook Look() const;

    // ---- editing/window_selection.cpp

    /// Like ComponentAtPoint, and gives its box.
    int32_t FindComponentAt(POINT at, RECT& box) const;
    /// Also true of a picture, and of an index that names nothing.
    bool IsStaticComponent(int32_t index) const;
    bool SelectAtPoint(POINT at);
    void InvalidateTracker() const;
    /// Resets the tracker and has its frame painted over.
    void DropTracker();
    void MoveSelected(const RECT& to);
    void ResizeSelected(const RECT& to);

    // ---- editing/window_drag.cpp

    void StartRubberBand(POINT at);
    void StartMove(POINT at);
    void StartResize(POINT at, Hit handle);
    void StartDrag(POINT at, TrackerMode mode);
    void DragTo(POINT at);
    void FinishRubberBand(POINT at);
    void FinishMove(POINT at);
    void FinishResize(POINT at);
    /// Where the drag has ended.
    RECT FinishDrag(POINT at);
    void CancelDrag();
    void ReleaseMouse() const;
    /// Drawing it twice erases it.
    void DrawTracker() const;
    /// Puts the tracker back onto what has just been painted.
    void RefreshTracker(HDC dc);

    // ---- editing/window_mouse.cpp

    void OnLButtonDown(POINT at);
    void PressToZoom(POINT at);
    void PressOnPage(POINT at);
    void PressOnSelection(POINT at);
    void OnMouseMove(POINT at);
    void SetIdleCursor(POINT at) const;
    void SetSelectedCursor(POINT at) const;
    void OnLButtonUp(POINT at);
    void OnLButtonDblClk(POINT at);
    void OnRButtonDown(POINT at);

    // ---- editing/window_keys.cpp

    void OnKeyDown(WPARAM key);
    void OnEscape();
    void OnDelete();

    // ---- editing/window_commands.cpp: these act on the selected component, and do nothing without one

    void OnCommand(UINT command);
    /// Null without a selection; for a picture too, after telling the user.
    TPG_SubUserData* SelectedField();
    void EditSelected();
    void ToggleFrame();
    void ToggleBackground();
    void SetFieldStyle(uint32_t style);
    void ToggleFieldType(uint32_t bits);
    void ChooseComponentFont();
    void ChooseBackgroundColour();
    void DeleteComponent();
    void ReplaceByPicture();
    /// That of the recognised line whose number is the selected index.
    void ShowLineText() const;

    // ---- editing/window_editor.cpp

    void OpenNoteEdit(const RECT& band);
    void ScrollToField();
    void ShowEditor(const TInPlaceEdit::TSetup& setup);
    void FollowViewWithEditor();
    /// Returns the index of the component that has taken the text.
    int32_t StoreEditedText();
    /// CommitInPlaceEdit for an editor that is open, without taking the focus. Names the component that has
    /// taken the text; nothing where CommitInPlaceEdit is false.
    std::optional<TComponentRef> FinishEditing(bool drop);
    /// Does nothing without an editor. False as for CommitInPlaceEdit.
    bool CommitAndDeselect();
    void OnEditorLosingFocus();
    void ClickWhileEditing(POINT at);
    /// False for a key that is the control's own.
    bool OnEditorKey(WPARAM key, LPARAM keyData);

    // ---- editing/window_activation.cpp

    /// Selects it first. Does nothing for an index that names no component.
    void ActivateComponent(int32_t index);
    void ActivateOnDoubleClick(POINT at);
    void AskHostForValue(UINT notification);
    /// Sends a component's text to the host, in a buffer of at least `room` bytes. Returns what is in the
    /// buffer afterwards, or nothing when the reference no longer names that component.
    std::optional<std::string> Notify(UINT notification, TComponentRef field, size_t room);

    // ---- forms/window_design.cpp

    /// A field that fills the white box around the point. False when the host has taken over meanwhile.
    bool AddFieldAtPoint(POINT at);
    /// A field of the standard size, whose parameters are then asked for.
    void AddFramedFieldAtPoint(POINT at);
    /// The image's pixel; none, and a beep, on its border and beyond.
    std::optional<POINT> InnerPixelAt(POINT at) const;
    bool AddField(const RECT& box, bool framed);
    /// The selected component must be a text.
    void EditSelectedFieldParams();
    void DesignKeyDown(WPARAM key);
    void MoveOrResizeByKey(int32_t dx, int32_t dy);
    void SelectNeighbour(int32_t dx, int32_t dy);
    void FinishFormLayout();
    void WriteFormDefinition();

    HWND window_;
    int32_t tableIndex_;
    std::string dataPath_;

    TPageContent page_;
    uint32_t pageSerial_ = 0;
    TPG_SearchTerms searchTerms_;

    TPG_ZoomMap map_;
    TViewModes modes_;
    TPG_Tracker tracker_;
    TInPlaceEdit editor_;
    TDesignMetrics design_;

    TStatusBar status_;
    /// Null unless a recognition or a straightening is under way.
    TLongWork* work_ = nullptr;
    TExportTools selectionWriter_;
};
