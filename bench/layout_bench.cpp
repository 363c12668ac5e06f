// Connected components and page layout, on text and on pages that hold none.
#include <random>

#include "bench/bench.h"
#include "imaging/layout/page_analizator.h"
#include "tests/support/ideal_page_context.h"
#include "tests/support/page_painter.h"

namespace {

/// So many A4 pages of text across, and as many down.
TRKDib TextPages(int across) {
    TPagePainter painter(across * kA4Width, across * kA4Height);
    // Pages are numbered row by row. With two across, page 3 falls in column 1 and row 1, so its
    // text starts at kA4Width + 240 and kA4Height + 200.
    for (int page = 0; page < across * across; ++page) {
        const int left = page % across * kA4Width + 240, top = page / across * kA4Height + 200;
        // The inner call is made first and returns where its column ended, which is the top of the
        // English text.
        painter.Column(left, painter.Column(left, top, 2000, PolishProse()), 2000, EnglishProse());
    }
    return painter.Take();
}

TRKDib NoisePage(unsigned blackPercent) {
    TRKDib page = TPagePainter().Take();
    std::minstd_rand random;
    for (int y = 0; y < kA4Height; ++y) {
        // A set pixel is white: at 65 percent the draws 0 to 64 leave it black and 65 to 99 set
        // it.
        for (int x = 0; x < kA4Width; ++x) page.SetPixel(x, y, random() % 100 >= blackPercent);
    }
    return page;
}

/// Square dots; with `group`, every so many columns of them are followed by a gap.
TRKDib DottedPage(int dot, int pitch, int group = kA4Width) {
    TPagePainter painter;
    for (int y = 0; y < kA4Height; y += pitch) {
        // The step after dot i is doubled when i is a multiple of the group. With a pitch of 48
        // and a group of 2, dots start at 0, 48, 144, 192 and 288. The default group is larger
        // than the number of dots in a row at the pitch used here, so no gap occurs.
        for (int x = 0, i = 1; x < kA4Width; x += i++ % group == 0 ? 2 * pitch : pitch)
            painter.Rect(x, y, dot, dot);
    }
    return painter.Take();
}

double ComponentsTime(const TRKDib& page) {
    return Milliseconds([&] { TCompactStream(page.Handle()).Run(); }, 10);
}

double LayoutTime(const TRKDib& page, int runs) {
    // Each run starts with an empty container, so no run meets the results of another.
    const auto analyse = [&] {
        TPageContainer container;
        TPageAnalizator(page.Handle(), container, TIdealPageContext(), nullptr).Run();
    };
    return Milliseconds(analyse, runs);
}

}  // namespace

BENCH(Components) {
    const double a4 = ComponentsTime(TextPages(1));
    Figure("components of an A4 page", a4, "ms", AtMost(15));
    // Work in proportion to the area gives about 4, so the goal of 5 leaves a little room and
    // quadratic growth, near 16, misses it.
    Figure("components of four times the area", ComponentsTime(TextPages(2)) / a4, "times", AtMost(5));
}

BENCH(Layout) {
    const double a4 = LayoutTime(TextPages(1), 10);
    Figure("layout of an A4 page, with its components", a4, "ms", AtMost(40));
    Figure("layout of four times the area", LayoutTime(TextPages(2), 10) / a4, "times", AtMost(5));
    // One run each for these pages, since a single one is allowed three seconds.
    Figure("layout of noise, half black", LayoutTime(NoisePage(50), 1), "ms", AtMost(3000));
    Figure("layout of noise that hangs together", LayoutTime(NoisePage(65), 1), "ms", AtMost(3000));
    Figure("layout of a halftone", LayoutTime(DottedPage(3, 5), 1), "ms", AtMost(3000));
    Figure("layout of a thousand tiny columns", LayoutTime(DottedPage(20, 48, 2), 1), "ms", AtMost(3000));
}
