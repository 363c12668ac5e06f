// A small host that shows how to embed pg_pane2.dll. It has no ability of its own.
#include <vector>

#include "console.h"
#include "files.h"
#include "ocr_command.h"
#include "sample_page.h"

namespace {

// With no words, draws the sample page into a temporary file and hands that to RunOcr; with ocr
// first, hands over the words after it; anything else prints the usage, a success only for --help.
constexpr std::wstring_view kUsage =
    L"Usage: pg_host                 recognises a sample page and prints its text\n"
    L"       pg_host ocr IMAGE...    recognises these pages; see ocr --help";

ExitCode RunSample() {
    // Lives until RunOcr has returned, because its destructor deletes the page.
    const TTemporaryFile page(L".bmp");
    if (!WriteBytes(page.Name(), SamplePageFile())) {
        PrintError(L"cannot write the sample page to a temporary file");
        return kFailure;
    }
    const std::wstring arguments[] = {page.Name().wstring()};
    return RunOcr(arguments);
}

}  // namespace

int wmain(int count, wchar_t** words) {
    const std::vector<std::wstring> arguments(words + 1, words + count);
    if (arguments.empty()) return RunSample();
    if (arguments[0] == L"ocr") return RunOcr(std::span(arguments).subspan(1));
    PrintError(kUsage);
    return arguments[0] == L"--help" ? kSuccess : kWrongUsage;
}
