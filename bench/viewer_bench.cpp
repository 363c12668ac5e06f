// A recognition with all that the viewer does round it, and repainting and storing its result.
#include <cstdio>

#include "bench/bench.h"
#include "docpane/window/pane_class.h"
#include "tests/support/page_painter.h"
#include "tests/support/test_pane.h"

namespace {

constexpr int kWindowSide = 1000;

/// A little over 3,000 characters, not counting the spaces.
TRKDib FullPage() {
    constexpr int kMargin = 250;
    TTextStyle style;
    style.points = 11;
    TPagePainter painter;
    int top = kMargin;
    // Each column starts at the height that the one before it returned, so the three pieces follow
    // one another down the page.
    for (const std::string_view prose : {PolishProse(), EnglishProse(), PolishProse().substr(0, 770)}) {
        top = painter.Column(kMargin, top, kA4Width - 2 * kMargin, prose, style);
    }
    return painter.Take();
}

// Leaves the window holding the recognised page, which the callers then count, repaint or save.
// The scan is loaded in a lambda of its own, apart from the timed one.
double RecognitionTime(const TTestPane& window, const TRKDib& scan, bool straighten) {
    TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    options.straighten = straighten;
    window.UseTrainedFiles();
    return Milliseconds(
        [&] {
            if (!PG_RecogniteAll(window, nullptr, &options, nullptr))
                std::puts("the page was not recognised");
        },
        5, [&] { window.Load(scan); });
}

// RDW_UPDATENOW has the window painted before RedrawWindow returns. Without it the painting would
// wait for a later message and escape the clock.
double RepaintTime(HWND window) {
    return Milliseconds(
        [&] { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); });
}

}  // namespace

BENCH(Recognition) {
    const TTestPane window;
    const TRKDib scan = FullPage();
    Figure("PG_RecogniteAll, A4 at 300 dpi", RecognitionTime(window, scan, false), "ms", AtMost(170));
    Figure("  characters read", static_cast<double>(window.Text().size()), "");
    // Read before the straightening run, so that the limit covers the plain recognition alone.
    Figure("  peak memory of the process", PeakMegabytes(), "MB", AtMost(48));
    Figure("  with straightening, turned by 2 degrees", RecognitionTime(window, TurnedPage(scan, 2), true),
           "ms");
}

BENCH(Repaint) {
    const TTestPane window(kWindowSide, kWindowSide);
    const TRKDib scan = FullPage();
    // The order of the three repaints matters, since each step changes what the window holds:
    // first the scan alone, then the recognised page, then that page with its image released.
    window.Load(scan);
    Figure("repaint of 1000 pixels: the scan", RepaintTime(window), "ms", AtMost(100));
    RecognitionTime(window, scan, false);
    Figure("repaint of 1000 pixels: the recognised page", RepaintTime(window), "ms", AtMost(100));
    TPG_Window& pane = *PaneOf(window);
    pane.Page().image.Release();
    pane.FitFullPage();
    Figure("repaint of 1000 pixels: its text alone", RepaintTime(window), "ms", AtMost(100));
}

BENCH(Document) {
    const TTestPane window;
    // Run for its result, not its time: it gives the window a page to save.
    RecognitionTime(window, SamplePage().image, false);
    const TTempFolder folder;
    const std::string path = folder.Path("document");
    const auto save = [&](bool append) {
        if (!PG_SaveCurrentToFile(window, path.c_str(), nullptr, append)) std::puts("the page was not saved");
    };
    const auto load = [&](int32_t page) {
        if (!PG_LoadCurrentFromFile(window, path.c_str(), nullptr, page))
            std::puts("the page was not loaded");
    };
    Figure("saving a recognised A4 page", Milliseconds([&] { save(false); }), "ms", AtMost(100));
    Figure("  its size", folder.Read("document").size() / 1024.0, "KB");
    Figure("loading it", Milliseconds([&] { load(0); }), "ms", AtMost(100));
    // The document holds one page from the saving above, and these 99 make it 100. The timed
    // appends that follow lengthen it further, but page 99, counted from 0, stays the hundredth.
    for (int page = 1; page < 100; ++page) save(true);
    Figure("appending behind 100 pages", Milliseconds([&] { save(true); }), "ms", AtMost(100));
    Figure("loading the 100th page", Milliseconds([&] { load(99); }), "ms", AtMost(100));
}
