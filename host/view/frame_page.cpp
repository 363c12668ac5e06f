// Work on the page that is shown.
#include "frame.h"

namespace {

constexpr uint16_t kAssumedDpi = 300;
constexpr uint32_t kKeepImageSize = 1000;

}  // namespace

// A failure is reported, but the display is still refreshed, because the document may hold pages
// that should match the label and title. The label counts from 1, the index from 0.
void TFrame::PageShown(bool succeeded) {
    if (!succeeded) Complain(L"The page is damaged, or memory has run out.");
    if (document_.Count() == 0) return;
    bars_.SetPageLabel(L"Page " + std::to_wstring(document_.Index() + 1) + L" of " +
                       std::to_wstring(document_.Count()));
    ShowTitle();
    // The mode is applied anew for the page now in the pane. This also replaces the hint, so
    // callers with a message of their own must give it after PageShown.
    SetMode(mode_);
    Search();
}

void TFrame::ShowTitle() const {
    SetWindowTextW(window_, (file_.filename().wstring() + L" - " + kProgramName).c_str());
}

// Works through the pages from first up to, but not including, end, showing each one before it is
// recognised.
void TFrame::Recognise(size_t first, size_t end) {
    if (!HasTrainedFiles()) return Complain(L"The trained files are missing from " + DataFolder().wstring());
    busy_ = true;
    cancel_ = 0;
    bars_.SetBusy(true);
    // Takes the focus from the pane, so that Escape reaches the frame and sets cancel_.
    SetFocus(window_);
    size_t failures = 0;
    for (size_t index = first; index < end && !cancel_; ++index) {
        // Pages already recognised are passed over and do not count as failures.
        if (document_.Page(index).IsRecognised()) continue;
        if (index != document_.Index()) PageShown(document_.Show(index));
        // If the page could not be shown, the index still differs; that counts as one failure and
        // keeps RecogniseShownPage off the wrong page. The loop then goes on with the next page.
        failures += index != document_.Index() || !RecogniseShownPage();
    }
    busy_ = false;
    bars_.SetBusy(false);
    SetFocus(pane_.Handle());
    PageShown(true);
    // Said last, as PageShown has just written the hint of the mode.
    bars_.Say(cancel_    ? L"Cancelled."
              : failures ? L"Pages that were not recognised: " + std::to_wstring(failures) + L"."
                         : L"Recognised. Ctrl+T turns between the scan and the recognised text.");
    // The flag is cleared as it is read, so a user who then chooses to stay is not asked again
    // after the next recognition. Posting lets this method finish before the window may go.
    if (std::exchange(closeWhenIdle_, false)) PostMessageW(window_, WM_CLOSE, 0, 0);
}

// A refusal to drop the notes counts as not recognised. The pane gets the address of cancel_, so
// Escape can take effect within a page and not only between pages.
bool TFrame::RecogniseShownPage() {
    if (!MayDropNotes()) return false;
    TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    options.straighten = straighten_;
    options.assumedResolution = kAssumedDpi;
    options.resolutionFactor = kKeepImageSize;
    return pane_.Recognise(options, bars_.Status(), &cancel_) && document_.PreferText(true);
}

bool TFrame::MayDropNotes() {
    // Must come first, since the test below looks at the stored page and not at the pane.
    if (!document_.ReadBack()) return false;
    return !document_.Page(document_.Index()).Has(PG_BLOCK_USERS) ||
           Confirm(L"This removes the notes and fields from the page.");
}

bool TFrame::BringUpImage() {
    if (!document_.ShowsImage()) PageShown(document_.PreferText(false));
    // Asked again, because the switch to the scan may have failed.
    return document_.ShowsImage();
}

void TFrame::Rotate() {
    if (MayDropNotes() && BringUpImage()) ChangeImage(PG_Rotate90);
}

void TFrame::ChangeImage(void(WINAPI* change)(HWND)) {
    change(pane_.Handle());
    PG_SetFullPage(pane_.Handle());
    // The change was made in the pane alone; reading it back brings it into the document.
    PageShown(document_.ReadBack());
}

void TFrame::SetMode(Mode mode) {
    const HWND pane = pane_.Handle();
    mode_ = mode;
    // Only by way of zoom mode does a pane leave a form mode.
    PG_Set_ZoomMode(pane);
    switch (mode) {
        case Mode::Zoom:
            bars_.Say(std::wstring(document_.IsRecognised() ? L"" : L"F5 recognises the page. ") +
                      L"Drag to zoom in, right-click to zoom out, double-click for the whole page.");
            break;
        case Mode::Notes:
            PG_Set_EditMode(pane);
            bars_.Say(
                L"Drag on the scan for a new note. Click a note to select it, then right-click for its "
                L"menu.");
            break;
        case Mode::FillForm:
            PG_Set_FormMode(pane, /*design*/ 0, /*scrollToField*/ 0, greyForm_);
            bars_.Say(L"Click a field to fill it in. Tab goes to the next one.");
            break;
        case Mode::DesignForm:
            PG_Set_FormMode(pane, /*design*/ 1, /*scrollToField*/ 0, /*grey*/ 0);
            // An absolute file_ replaces the dot, so its own folder is used. The bare name of the
            // sample page gives the folder "." instead.
            PG_SetFormFolder(LibraryPath((Path(L".") / file_).parent_path()).value_or("").c_str());
            bars_.Say(
                L"New field: drag, Shift+click in a printed box, or Ctrl+click. Double-click the page to "
                L"align; "
                L"twice to write the form beside this file.");
            break;
    }
    InvalidateRect(pane, nullptr, TRUE);
}

void TFrame::AddNote() {
    if (!BringUpImage()) return;
    SetMode(Mode::Notes);
    // Needs the scan in view and the notes mode set, hence the order of the steps above.
    PG_AddNewUserNote(pane_.Handle());
    bars_.Say(L"Drag the note's box, type its text, and click outside it.");
}
