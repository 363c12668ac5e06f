// What the menus offer, and when.
#include "frame.h"

namespace {

// Its null label makes TMenuBar::Add draw a line. It takes no command number and is not stored.
const TMenuItem kSeparator;

}  // namespace

// Nothing here runs while the menu is built. The menu bar keeps the functions and calls them
// later: the conditions when a menu opens or a command arrives, the actions when a command is run.
// They hold the frame's address, so the frame must stay where it is.
void TFrame::AddFileMenu() {
    const auto hasPage = [this] { return document_.Count() > 0; };
    menus_.Add(L"&File", {
                             {L"&Open...\tCtrl+O", [this] { AskAndOpen(); }},
                             {L"&Add pages...", [this] { AddPages(); }, hasPage},
                             {L"&Save as...\tCtrl+S", [this] { Save(); }, hasPage},
                             kSeparator,
                             {L"&Print page...\tCtrl+P", [this] { Print(); }, hasPage},
                             kSeparator,
                             {L"E&xit\tCtrl+Q", [this] { Close(); }},
                         });
}

void TFrame::AddPageMenu() {
    // More than one page, not at least one: since removing a page depends on this, the last page
    // of a document cannot be removed.
    const auto hasPages = [this] { return document_.Count() > 1; };
    const auto hasImage = [this] { return document_.HasImage(); };
    // Straightening, inverting and trimming are offered only before recognition. Rotating needs
    // just an image, because Rotate first asks about notes and brings up the scan.
    const auto isUnread = [this] { return document_.HasImage() && !document_.IsRecognised(); };
    const auto remove = [this] {
        // PageShown follows only a confirmed removal, and it refreshes the page label, the title
        // and the search.
        if (Confirm(L"Remove this page from the document?")) PageShown(document_.RemoveShownPage());
    };
    // Recognise takes a range that leaves out its end, so for index 2 the first item passes 2 and
    // 3. Previous depends on its condition: at index 0 the subtraction would wrap round to a huge
    // number, and TMenuBar::Run tests the condition again before it calls the action. Straighten
    // before recognising passes an empty condition only to reach the fourth place, the check mark.
    menus_.Add(
        L"&Page",
        {
            {L"&Recognise\tF5", [this] { Recognise(document_.Index(), document_.Index() + 1); }, isUnread},
            {L"Recognise &all pages\tCtrl+F5", [this] { Recognise(0, document_.Count()); }, hasPages},
            {L"Straighten &before recognising",
             [this] { straighten_ = !straighten_; },
             {},
             [this] { return straighten_; }},
            kSeparator,
            {L"Rotate &left\tCtrl+R", [this] { Rotate(); }, hasImage},
            {L"&Straighten", [this] { ChangeImage(PG_MakeStright); }, isUnread},
            {L"&Invert", [this] { ChangeImage(PG_InversBMP); }, isUnread},
            {L"&Trim the margins", [this] { ChangeImage(PG_CutEmptyBorders); }, isUnread},
            kSeparator,
            {L"&Previous\tCtrl+PgUp", [this] { PageShown(document_.Show(document_.Index() - 1)); },
             [this] { return document_.Index() > 0; }},
            {L"&Next\tCtrl+PgDn", [this] { PageShown(document_.Show(document_.Index() + 1)); },
             [this] { return document_.Index() + 1 < document_.Count(); }},
            {L"Re&move", remove, hasPages},
        });
}

void TFrame::AddViewMenu() {
    const auto hasPage = [this] { return document_.Count() > 0; };
    // The text item is a switch: with the scan in view it passes true and brings up the text, and
    // with the text in view it passes false and brings back the scan. Its check mark means that
    // the text is shown. The two zoom items press the same pane keys as Ctrl with the wheel does.
    // Find has no condition, so it can be used without a page.
    menus_.Add(L"&View", {
                             {L"Recognised &text\tCtrl+T",
                              [this] { PageShown(document_.PreferText(document_.ShowsImage())); },
                              [this] { return document_.HasImage() && document_.IsRecognised(); },
                              [this] { return document_.IsRecognised() && !document_.ShowsImage(); }},
                             kSeparator,
                             {L"&Find\tCtrl+F", [this] { bars_.FocusPattern(); }},
                             {L"&Next page with a hit\tF3", [this] { ShowNextMatch(); }, hasPage},
                             kSeparator,
                             {L"Zoom &in\tCtrl+=", [this] { PressKey(VK_ADD); }, hasPage},
                             {L"Zoom &out\tCtrl+-", [this] { PressKey(VK_SUBTRACT); }, hasPage},
                             {L"&Whole page\tCtrl+0", [this] { PG_SetFullPage(pane_.Handle()); }, hasPage},
                         });
}

void TFrame::AddExportMenu() {
    const auto hasText = [this] { return document_.IsRecognised(); };
    // The text items need a recognised page, but the image item needs only a scan, even while the
    // text is in view, since ExportImage switches the pane over by itself.
    menus_.Add(
        L"&Export",
        {
            {L"Text to a &file...\tCtrl+E", [this] { ExportText(); }, hasText},
            {L"Text to the &clipboard", [this] { ExportTo(PG_EXPORT_CLIPBOARD); }, hasText},
            {L"Text of an &area to the clipboard", [this] { ExportSelection(); }, hasText},
            {L"Text to the &word processor", [this] { ExportTo(PG_EXPORT_WORD_PROCESSOR); }, hasText},
            {L"Text to the &spreadsheet", [this] { ExportTo(PG_EXPORT_SPREADSHEET); }, hasText},
            kSeparator,
            {L"&Image to a file...", [this] { ExportImage(); }, [this] { return document_.HasImage(); }},
        });
}

void TFrame::AddToolsMenu() {
    const auto hasPage = [this] { return document_.Count() > 0; };
    // Captures by reference are enough for this helper, as it is called only while the menu is
    // being built. The functions it returns live longer, so they copy the mode.
    const auto mode = [&](const wchar_t* label, Mode mode) {
        return TMenuItem{label, [this, mode] { SetMode(mode); }, hasPage,
                         [this, mode] { return mode_ == mode; }};
    };
    // The grey look is passed to the pane only when a mode is set, so the current mode is set
    // again to make the change visible.
    const auto toggleGrey = [this] {
        greyForm_ = !greyForm_;
        SetMode(mode_);
    };
    // english_ takes what RK_SetLang returns and not what was asked for, so the check mark follows
    // the library's answer.
    const auto language = [this](const wchar_t* label, bool english) {
        return TMenuItem{label,
                         [this, english] { english_ = RK_SetLang(english); },
                         {},
                         [this, english] { return english_ == english; }};
    };
    // The check marks of the four modes compare with the one mode_, so exactly one of them is set
    // at a time; the two languages share english_ in the same way.
    menus_.Add(L"&Tools",
               {
                   mode(L"&Zoom\tCtrl+1", Mode::Zoom),
                   mode(L"Edit &notes\tCtrl+2", Mode::Notes),
                   mode(L"&Fill in the form\tCtrl+3", Mode::FillForm),
                   mode(L"&Design the form\tCtrl+4", Mode::DesignForm),
                   kSeparator,
                   {L"&Add a note\tCtrl+N", [this] { AddNote(); }, [this] { return document_.HasImage(); }},
                   {L"&Grey look for filling in", toggleGrey, hasPage, [this] { return greyForm_; }},
                   kSeparator,
                   language(L"Library speaks &English", true),
                   language(L"Library speaks &Polish", false),
               });
}
