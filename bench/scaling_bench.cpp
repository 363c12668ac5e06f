// How the time of the whole road, from image file to document, grows with the pages and with their
// resolution.
#include <cstdio>

#include "bench/bench.h"
#include "tests/support/page_painter.h"
#include "tests/support/test_pane.h"

namespace {

/// Loads, recognises and appends the scan so many times.
double BatchTime(const TRKDib& scan, int pages, int runs) {
    // The folder, the image file and the window are made once, outside the timed lambda.
    const TTempFolder folder;
    const std::string image = folder.Path("page.bmp"), document = folder.Path("document");
    scan.SaveBmp(image);
    const TTestPane window;
    window.UseTrainedFiles();
    const TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    const auto readAll = [&] {
        for (int page = 0; page < pages; ++page) {
            PG_LoadDIB(window, image.c_str());
            if (!PG_RecogniteAll(window, nullptr, &options, nullptr) ||
                !PG_SaveCurrentToFile(window, document.c_str(), nullptr, page > 0)) {
                // A failure is only reported. The batch goes on, so its time is still printed and
                // means little.
                std::puts("a page was not read or not saved");
            }
        }
    };
    return Milliseconds(readAll, runs);
}

}  // namespace

BENCH(ScalingByPages) {
    const TRKDib scan = SamplePage().image;
    // The sizes ascend because a process's peak memory cannot fall: after a larger batch, a
    // smaller one would show the larger one's peak.
    for (const int pages : {1, 10, 100}) {
        // The time is divided by the pages, so a figure that stays level means that the cost grows
        // in step with them. Only the single page is timed over five runs.
        Figure("load, recognise and append, each of " + std::to_string(pages),
               BatchTime(scan, pages, pages == 1 ? 5 : 1) / pages, "ms");
        Figure("  peak memory of the process", PeakMegabytes(), "MB");
    }
}

BENCH(ScalingByResolution) {
    for (const int dpi : {200, 300, 400, 600}) {
        TTextStyle style;
        style.dpi = dpi;
        Figure("load, recognise and save, A4 at " + std::to_string(dpi) + " dpi",
               BatchTime(SamplePage(style).image, 1, 3), "ms");
        Figure("  peak memory of the process", PeakMegabytes(), "MB");
    }
}
