// Opening, saving, exporting and printing.
#include "console.h"
#include "dialogs.h"
#include "frame.h"
#include "sample_page.h"

namespace {

// Each label is followed by its patterns, both ended by a null. The literal's own terminator adds
// the second null that closes the list.
constexpr wchar_t kOpenFilter[] =
    L"Scans, documents, forms and text\0*.tif;*.bmp;*.pg;*.frm;*.txt\0"
    L"All files\0*\0";
constexpr wchar_t kDocumentFilter[] = L"Documents (*.pg)\0*.pg\0";
constexpr wchar_t kTextFilter[] = L"Plain text (*.txt)\0*.txt\0Rich text (*.rtf)\0*.rtf\0";
constexpr wchar_t kImageFilter[] = L"Bilevel TIFF (*.tif)\0*.tif\0Bitmap (*.bmp)\0*.bmp\0";

TExportParams ParamsFor(uint16_t target) {
    TExportParams params = {};
    params.lineBreaks = 1;
    params.target = target;
    return params;
}

}  // namespace

// An empty result means failure, and the user has been told already, so callers just stop.
Pages TFrame::Read(const Path& file) const {
    Pages pages = ReadPages(file);
    if (pages.empty()) {
        Complain(L"Cannot read " + file.wstring() +
                 L".\n\nA page comes from a bilevel .tif file, an uncompressed .bmp file of 1, 4 or 8 bits a "
                 L"pixel, a .txt file, or a document that the library has saved.");
    }
    return pages;
}

void TFrame::Open(const Path& file) {
    Pages pages = Read(file);
    if (pages.empty()) return;
    const bool shown = document_.Replace(std::move(pages));
    // Kept as an absolute path, so that it still holds if the current folder changes. It must be
    // set before PageShown, which writes it into the title; if the replacement fails, the old name
    // stays.
    if (shown) file_ = std::filesystem::absolute(file);
    PageShown(shown);
}

void TFrame::OpenSample() {
    const TTemporaryFile page(L".bmp");
    if (!WriteBytes(page.Name(), SamplePageFile())) return;
    Pages pages = Read(page.Name());
    // A bare name without a folder, from which NameWith makes proposals such as sample.pg.
    file_ = L"sample";
    if (!pages.empty()) PageShown(document_.Replace(std::move(pages)));
}

void TFrame::AskAndOpen() {
    if (!MayDropDocument()) return;
    if (const std::optional<Path> file = AskFileToOpen(window_, kOpenFilter)) Open(*file);
}

void TFrame::AddPages() {
    const std::optional<Path> file = AskFileToOpen(window_, kOpenFilter);
    Pages pages = file ? Read(*file) : Pages();
    // Too many pages are refused as a whole; none of them is added. A cancelled dialog or an
    // unreadable file gives no pages and falls through both branches.
    if (document_.Count() + pages.size() > kMostPages) {
        Complain(L"A document holds at most " + std::to_wstring(kMostPages) + L" pages.");
    } else if (!pages.empty()) {
        PageShown(document_.Append(std::move(pages)));
    }
}

Path TFrame::NameWith(const wchar_t* extension) const {
    // Works on a copy, so file_ keeps its name: scan.tif with L".txt" gives scan.txt.
    return Path(file_).replace_extension(extension);
}

// Asks for a name each time. A cancelled dialog counts as not saved, which makes MayDropDocument
// keep the document. The name changes only after a successful save, and before the title is
// written.
bool TFrame::Save() {
    const std::optional<Path> file = AskFileToSave(window_, kDocumentFilter, NameWith(L".pg"));
    if (!file) return false;
    const bool saved = document_.Save(*file);
    if (saved) file_ = *file;
    ShowTitle();
    ReportWritten(*file, saved);
    return saved;
}

bool TFrame::MayDropDocument() {
    if (!document_.HasUnsavedWork()) return true;
    const int answer = MessageBoxW(window_, L"Save the changes to this document?", kProgramName,
                                   MB_YESNOCANCEL | MB_ICONQUESTION);
    // No lets the document go at once, Yes only if the save succeeds, and Cancel keeps it.
    return answer == IDNO || (answer == IDYES && Save());
}

void TFrame::ExportText() {
    const std::optional<Path> file = AskFileToSave(window_, kTextFilter, NameWith(L".txt"));
    if (!file) return;
    const bool rich = HasExtension(*file, L".rtf");
    const std::optional<std::string> text = pane_.Export(rich ? PG_EXPORT_RTF_FILE : PG_EXPORT_TEXT_FILE);
    // Rich text is written just as the pane gives it, while plain text is turned from the
    // library's encoding into UTF-8. Testing text first keeps the empty optional from being read.
    ReportWritten(*file, text && WriteBytes(*file, rich ? *text : ToUtf8(FromLibraryText(*text))));
}

void TFrame::ExportImage() {
    const std::optional<Path> file = AskFileToSave(window_, kImageFilter, NameWith(L".tif"));
    // The writers below take their image from the pane, so it has to show the scan. Asking for the
    // name first means that a cancelled dialog leaves the view as it was.
    if (!file || !BringUpImage()) return;
    const auto write = HasExtension(*file, L".bmp") ? PG_WriteDibToFile : PG_WriteDibToFile_Tiff;
    const std::optional<std::string> name = LibraryPath(*file);
    ReportWritten(*file, name && write(pane_.Handle(), name->c_str()));
}

void TFrame::ReportWritten(const Path& file, bool written) const {
    if (written) {
        bars_.Say(L"Wrote " + file.filename().wstring() + L".");
    } else {
        Complain(L"Cannot write " + file.wstring() + L".");
    }
}

void TFrame::ExportTo(uint16_t target) {
    const TExportParams params = ParamsFor(target);
    const bool taken = ExportPG(pane_.Handle(), bars_.Status(), &params);
    bars_.Say(taken ? L"The text is exported." : L"The text could not be exported.");
}

void TFrame::ExportSelection() {
    const TExportParams params = ParamsFor(PG_EXPORT_CLIPBOARD);
    // The pane returns to zoom mode once the area is exported.
    SetMode(Mode::Zoom);
    SetSelectionExport(pane_.Handle(), bars_.Status(), &params);
    // Said after SetMode, which puts its own hint in the same place.
    bars_.Say(L"Drag a rectangle round the text to copy.");
}

void TFrame::Print() {
    const HDC printer = AskPrinter(window_);
    if (!printer) return;
    const std::wstring name = file_.filename().wstring();
    const DOCINFOW job = {sizeof job, name.c_str(), nullptr, nullptr, 0};
    // Both calls return a positive number on success, and no page is started for a job that failed
    // to start.
    bool printed = StartDocW(printer, &job) > 0 && StartPage(printer) > 0;
    if (printed) {
        PG_PrintPage(pane_.Handle(), printer, /*fit*/ 1, /*components*/ 1, /*centre*/ 1, 0, 0, nullptr);
        printed = EndPage(printer) > 0 && EndDoc(printer) > 0;
    }
    // The device context belongs to this method once AskPrinter has returned it, so it is deleted
    // whether or not the printing worked.
    DeleteDC(printer);
    bars_.Say(printed ? L"The page has gone to the printer." : L"The page could not be printed.");
}
