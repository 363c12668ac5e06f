/*
 * Parses the words into a request, then takes its images one by one through a single pane: load,
 * recognise, export, and deliver to the output, a folder or a document. Steps report trouble as a
 * Problem, which RunOcr prints and turns into an exit code. Wrong usage or a failed Prepare stops
 * the run before an image is read, while a page that fails only marks the run as failed. TBatch
 * carries what must last from page to page.
 */
#include "ocr_command.h"

#include <cwchar>
#include <set>
#include <vector>

#include "console.h"
#include "pane.h"

namespace {

constexpr std::wstring_view kHelp =
    L"Usage: ocr [OPTION...] IMAGE...\n"
    L"Reads printed Polish and English text from scanned pages and prints it as UTF-8.\n"
    L"An image is a bilevel .tif file, or an uncompressed .bmp file of 1, 4 or 8 bits a pixel.\n"
    L"\n"
    L"  --out DIR        write DIR/NAME.txt for each image instead of printing\n"
    L"  --rtf            give RTF, with fonts, instead of plain text (DIR/NAME.rtf)\n"
    L"  --save FILE      also store the pages that held text, at most 101, as one document\n"
    L"  --dpi N          the resolution of images that state none (300)\n"
    L"  --no-straighten  do not straighten the pages first\n"
    L"  --help           show this\n"
    L"\n"
    L"The exit code is 1 when an image could not be loaded or nothing was read, and 2 for wrong usage.\n"
    L"Nothing is read from a page that holds no text, or more than the recogniser takes (see the README).\n";

constexpr uint16_t kDefaultDpi = 300;
constexpr long kLowestDpi = 50, kHighestDpi = 2400;

struct TRequest {
    std::vector<Path> images;
    std::optional<Path> folder;
    std::optional<Path> document;
    bool rtf = false;
    bool help = false;
    TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
};

/// Why something failed; nothing when it did not.
using Problem = std::optional<std::wstring>;

Problem ParseDpi(const std::wstring& text, TRecognitionOptions& options) {
    wchar_t* end = nullptr;
    const long dpi = std::wcstol(text.c_str(), &end, 10);
    // Empty text gives 0 and fails the lower bound; 300x leaves end at the x; a number too large
    // for a long comes back as LONG_MAX and fails the upper bound.
    if (*end || dpi < kLowestDpi || dpi > kHighestDpi) {
        return L"--dpi needs a number from " + std::to_wstring(kLowestDpi) + L" to " +
               std::to_wstring(kHighestDpi);
    }
    options.assumedResolution = static_cast<uint16_t>(dpi);
    return {};
}

// Stops at the first problem. After -- every word is an image, so a file named -a.bmp can still be
// given. When an option is repeated, its last value holds.
Problem Parse(std::span<const std::wstring> arguments, TRequest& request) {
    request.options.straighten = 1;
    request.options.assumedResolution = kDefaultDpi;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::wstring& argument = *next++;
        if (!argument.starts_with(L'-')) {
            request.images.emplace_back(argument);
        } else if (argument == L"--") {
            while (next != arguments.end()) request.images.emplace_back(*next++);
        } else if (argument == L"--help" || argument == L"-h") {
            request.help = true;
        } else if (argument == L"--rtf") {
            request.rtf = true;
        } else if (argument == L"--no-straighten") {
            // Past this test the word is known to take a value, and past the next one that value
            // exists, so the branches below may read next.
            request.options.straighten = 0;
        } else if (argument != L"--out" && argument != L"--save" && argument != L"--dpi") {
            return L"unknown option " + argument;
        } else if (next == arguments.end()) {
            return argument + L" needs a value";
        } else if (argument == L"--out") {
            request.folder = *next++;
        } else if (argument == L"--save") {
            // Taken only when ParseDpi fails; a good number leaves the chain with the option
            // already stored.
            request.document = *next++;
        } else if (Problem problem = ParseDpi(*next++, request.options)) {
            return problem;
        }
    }
    return request.images.empty() && !request.help ? Problem(L"no image given") : Problem();
}

/// With plain line feeds, and one at the end; empty when there is only white space.
std::wstring Tidied(std::wstring text) {
    std::erase(text, L'\r');
    // With nothing but white space the search gives npos, and npos + 1 is 0, so the whole text
    // goes.
    text.erase(text.find_last_not_of(L" \n") + 1);
    return text.empty() ? text : text + L"\n";
}

/// Nobody is there to close a message box, so none may open: the call that wanted one just fails.
LRESULT CALLBACK RefuseDialogs(int code, WPARAM window, LPARAM details) {
    // Points to creation data only for HCBT_CREATEWND, so isDialog must not run for other codes.
    const auto* creation = reinterpret_cast<const CBT_CREATEWNDW*>(details);
    const auto isDialog = [&] {
        // WC_DIALOG is an atom in the guise of a pointer, so the pointers are compared, not
        // strings.
        return creation->lpcs->lpszClass == reinterpret_cast<const wchar_t*>(WC_DIALOG);
    };
    return code == HCBT_CREATEWND && isDialog() ? 1 : CallNextHookEx(nullptr, code, window, details);
}

// Refers to the request without copying it, so the request must outlive the batch. Prepare comes
// before the first ReadPage.
class TBatch {
public:
    explicit TBatch(const TRequest& request) : request_(request) {}

    Problem Prepare() const {
        if (!pane_.Handle()) return L"cannot create the library's window";
        if (!HasTrainedFiles()) return L"the trained files are missing from " + DataFolder().wstring();
        std::error_code error;
        if (request_.folder) std::filesystem::create_directories(*request_.folder, error);
        return error ? Problem(L"cannot create the folder " + request_.folder->wstring()) : Problem();
    }

    Problem ReadPage(const Path& image) {
        if (GetFileAttributesW(image.c_str()) == INVALID_FILE_ATTRIBUTES) return L"no such file";
        if (!pane_.LoadPageImage(image)) {
            return L"not a readable bilevel .tif, or uncompressed .bmp of 1, 4 or 8 bits a pixel";
        }
        if (!pane_.Recognise(request_.options)) {
            return L"nothing read: the page holds no text, or more than the recogniser takes"
                   L" (see the README)";
        }
        const std::optional<std::string> plain = pane_.Export(PG_EXPORT_TEXT_FILE);
        // The plain text is exported for RTF too, since it decides whether the page held text.
        const std::optional<std::string> exported = request_.rtf ? pane_.Export(PG_EXPORT_RTF_FILE) : plain;
        if (!plain || !exported) return L"cannot write a temporary file";
        const std::wstring text = Tidied(FromLibraryText(*plain));
        if (text.empty()) return L"no text found";
        // Reached only by pages with text. A failed save does not keep the text from being
        // delivered, and when both fail the delivery's problem is the one reported.
        const Problem unsaved = request_.document ? SavePage() : Problem();
        const Problem unwritten = request_.folder
                                      ? WriteResult(image, request_.rtf ? *exported : ToUtf8(text))
                                      : PrintResult(request_.rtf ? AsciiRtf(*exported) : text);
        return unwritten ? unwritten : unsaved;
    }

private:
    /// RTF names a letter of its code page by its number, which survives any terminal or pipe.
    static std::wstring AsciiRtf(std::string_view rtf) {
        constexpr wchar_t kDigits[] = L"0123456789abcdef";
        std::wstring ascii;
        for (const unsigned char byte : rtf) {
            // Byte 0xB9 is 185: 185 / 16 is 11, the digit b, and 185 % 16 is 9, which gives \'b9.
            ascii += byte < 0x80 ? std::wstring(1, byte)
                                 : std::wstring{L'\\', L'\'', kDigits[byte / 16], kDigits[byte % 16]};
        }
        return ascii + L"\n";
    }

    Problem PrintResult(const std::wstring& text) {
        // Each text ends with a line feed, so one more in front leaves an empty line between
        // pages.
        const bool printed = Print(printedBefore_ ? L"\n" + text : text);
        printedBefore_ = true;
        return printed ? Problem() : Problem(L"cannot print the text");
    }

    Problem WriteResult(const Path& image, std::string_view bytes) {
        const Path name = *request_.folder / (image.stem() += request_.rtf ? L".rtf" : L".txt");
        // Images a/page.tif and b/page.bmp both lead to page.txt; the second is refused rather
        // than replacing the first.
        if (!written_.insert(name).second)
            return name.generic_wstring() + L" already holds another page's text";
        return WriteBytes(name, bytes) ? Problem() : Problem(L"cannot write " + name.generic_wstring());
    }

    Problem SavePage() {
        const std::wstring name = request_.document->generic_wstring();
        if (savedPages_ == PG_MAX_DOCUMENT_PAGES) return name + L" is full";
        // The first page replaces an older document and later ones are appended. The count grows
        // only on success, so after a failed first page the next one still starts the file afresh.
        if (!pane_.SavePage(*request_.document, savedPages_ > 0)) return L"cannot write " + name;
        ++savedPages_;
        return {};
    }

    const TRequest& request_;
    TPane pane_;
    std::set<Path> written_;
    bool printedBefore_ = false;
    int savedPages_ = 0;
};

}  // namespace

ExitCode RunOcr(std::span<const std::wstring> arguments) {
    TRequest request;
    if (const Problem problem = Parse(arguments, request)) {
        PrintError(L"ocr: " + *problem + L" (see ocr --help)");
        return kWrongUsage;
    }
    if (request.help) return Print(kHelp) ? kSuccess : kFailure;

    // Set before the batch exists, because making its pane already calls the library. It covers
    // this thread only.
    SetWindowsHookExW(WH_CBT, RefuseDialogs, nullptr, GetCurrentThreadId());
    TBatch batch(request);
    if (const Problem problem = batch.Prepare()) {
        PrintError(L"ocr: " + *problem);
        return kFailure;
    }
    ExitCode result = kSuccess;
    size_t number = 0;
    for (const Path& image : request.images) {
        ShowProgress(L"[" + std::to_wstring(++number) + L"/" + std::to_wstring(request.images.size()) +
                     L"] " + image.filename().wstring());
        if (const Problem problem = batch.ReadPage(image)) {
            PrintError(L"ocr: " + image.wstring() + L": " + *problem);
            result = kFailure;
        }
    }
    ClearProgress();
    return result;
}
