// TFrame: the main window. Each group of its operations has a source file of its own.
#pragma once

#include "bars.h"
#include "document.h"
#include "menu_bar.h"
#include "pane.h"

class TFrame {
public:
    // ---- frame.cpp: the window and its messages

    TFrame();
    ~TFrame() { SetWindowLongPtrW(window_, GWLP_USERDATA, 0); }

    /// False when a window could not be made.
    bool Show(int how);
    /// True when the message was a key of the frame's own, and is not to be dispatched.
    bool TakeKey(MSG& message);

    // ---- frame_files.cpp

    void Open(const Path& file);
    void OpenSample();

private:
    /// What the mouse does in the pane.
    enum class Mode { Zoom, Notes, FillForm, DesignForm };

    // frame.cpp
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// False for a message that is left to the system.
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int notification);
    void OnWheel(WPARAM state);
    void OnClick(POINT point);
    void Close();
    void PressKey(WPARAM key) const;
    void Complain(const std::wstring& text) const;
    bool Confirm(const std::wstring& question) const;

    // frame_menus.cpp
    void AddFileMenu();
    void AddPageMenu();
    void AddViewMenu();
    void AddExportMenu();
    void AddToolsMenu();

    // frame_files.cpp
    Pages Read(const Path& file) const;
    void AskAndOpen();
    void AddPages();
    bool Save();
    /// Offers to save; false when the user would rather stay.
    bool MayDropDocument();
    Path NameWith(const wchar_t* extension) const;
    void ExportText();
    void ExportImage();
    void ReportWritten(const Path& file, bool written) const;
    void ExportTo(uint16_t target);
    void ExportSelection();
    void Print();

    // frame_page.cpp
    /// To follow whatever was to put another page into the pane.
    void PageShown(bool succeeded);
    void ShowTitle() const;
    void Recognise(size_t first, size_t end);
    bool RecogniseShownPage();
    /// Recognising and rotating remove them, so the user is asked first.
    bool MayDropNotes();
    /// For what the pane does only while it has the image.
    bool BringUpImage();
    void Rotate();
    void ChangeImage(void(WINAPI* change)(HWND));
    void SetMode(Mode mode);
    void AddNote();

    // frame_search.cpp
    TFindTextRecord Query() const;
    bool Matches(size_t page) const;
    /// Highlights the hits on the shown page, and says on which pages there are any.
    void Search();
    void ShowNextMatch();

    HWND window_;
    TMenuBar menus_;
    TBars bars_;
    TPane pane_;
    TDocument document_;

    Path file_;
    Mode mode_ = Mode::Zoom;
    bool english_ = true;
    bool straighten_ = true;
    bool greyForm_ = false;
    int wheelRest_ = 0;

    /// A recognition is under way, and the library is dispatching our messages.
    bool busy_ = false;
    uint32_t cancel_ = 0;
    bool closeWhenIdle_ = false;
};

inline constexpr wchar_t kProgramName[] = L"pg_view";
