// Whole-image operations on an A4 page at 300 dpi.
#include <random>

#include "bench/bench.h"
#include "imaging/filters/bilevel_filters.h"
#include "imaging/tiff/tiff.h"
#include "pg_pane2.h"
#include "tests/support/page_painter.h"

namespace {

// The rotation works in place on a copy, which is made afresh before each run and not timed.
// Otherwise the second run would be given a page already straightened.
double DeskewTime(const TRKDib& page, int runs = 5) {
    TRKDib copy;
    return Milliseconds([&] { RotationProcess(copy.Handle(), 0.007f, nullptr, nullptr, 100); }, runs,
                        [&] { copy.CopyFromBytes(page.Packed()); });
}

/// Four pages' worth of the same text.
TRKDib FourfoldPage() {
    // Twice the width and twice the height make four times the area. Each of the two columns
    // leaves 250 pixels free on both sides, and each text starts where Column says the last one
    // ended.
    TPagePainter painter(2 * kA4Width, 2 * kA4Height);
    for (const int left : {250, kA4Width + 250}) {
        int top = 250;
        for (const auto prose : {PolishProse, EnglishProse, PolishProse, EnglishProse}) {
            top = painter.Column(left, top, kA4Width - 500, prose());
        }
    }
    return painter.Take();
}

TRKDib Noise(int bits) {
    TRKDib page;
    page.Create(kA4Width, kA4Height, bits);
    // The default seed gives the same noise every time. Whole strides are filled, padding
    // included, so one loop serves any depth.
    std::minstd_rand random;
    std::generate_n(page.Bits(), page.Stride() * kA4Height, [&] { return random() >> 8; });
    return page;
}

}  // namespace

BENCH(Deskew) {
    const TRKDib page = SamplePage().image;
    Figure("deskew, straight page", DeskewTime(page), "ms", AtMost(100));
    Figure("deskew, 0.8 degrees", DeskewTime(TurnedPage(page, 0.8)), "ms", AtMost(100));
    // Kept as the divisor for the fourfold page, which is turned by the same 3 degrees; cost in
    // proportion to the area gives about 4.
    const double steep = DeskewTime(TurnedPage(page, 3));
    Figure("deskew, 3 degrees", steep, "ms", AtMost(100));
    Figure("deskew, four times the area", DeskewTime(TurnedPage(FourfoldPage(), 3)) / steep, "times",
           AtMost(5));
    Figure("deskew, pure noise", DeskewTime(Noise(1), 2), "ms", AtMost(3000));
}

BENCH(Images) {
    TRKDib page = SamplePage().image, result;
    // Encoded once beforehand, so that the reading is timed without the writing.
    const TCountedBlock tiff = DibToTiff(page.Packed());
    const TRKDib grey = Noise(8);
    Figure("write TIFF", Milliseconds([&] { Keep(DibToTiff(page.Packed())); }), "ms");
    Figure("read TIFF", Milliseconds([&] { Keep(TiffToDib(tiff.Span())); }), "ms");
    Figure("background colour", Milliseconds([&] { Keep(page.BackgroundColor()); }), "ms");
    Figure("quarter turn", Milliseconds([&] { page.Rotate90(result); }), "ms");
    Figure("thicken", Milliseconds([&] { ThickenMono(page, 4, false, false, result); }), "ms");
    Figure("binarise 8 bits", Milliseconds([&] { BinarizePalette(result, grey); }), "ms");
    // Scale changes its image in place, by a divisor: 2.5 gives 0.4 of the size. Without a fresh
    // copy the second run would start from 0.4 and end at 0.16.
    const auto copyPage = [&] { result.CopyFromBytes(page.Packed()); };
    Figure("scale to 0.4", Milliseconds([&] { result.Scale(2.5); }, 5, copyPage), "ms");
}
