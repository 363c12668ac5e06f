// The engine's own costs, apart from those of a large knowledge base: a full page read with the tiny one.
#include "bench/bench.h"
#include "pg_pane2.h"
#include "recognition/glyphs/text_meter.h"
#include "recognition/page/ocr_container.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tiny_base.h"

BENCH(EngineOnFullPage) {
    const TTempFolder folder;
    const std::string dataPath = folder.Path("tiny");
    SaveTinyBase(dataPath);

    std::string text;
    for (int line = 0; line < 46; ++line)
        text += "one phone, no echo. chop ho_ep upon one ounce, hop on. none once punch pouch\n";

    TRKDib image;
    TOCRContainer page;
    const auto paint = [&] {
        TPagePainter painter;
        PaintTinyText(painter, 120, 120, text);
        image = painter.Take();
        page.Clear();
    };
    const auto read = [&] {
        MainRecognitionProcess({2, 2, 8, {}}, image.Handle(), dataPath.c_str(), &page, nullptr, nullptr);
    };
    Figure("A4 page of block letters", Milliseconds(read, 9, paint), "ms");
    Figure("characters on it", page.text.Count(), "");
}

BENCH(TextMeter) {
    constexpr int kWords = 500;
    TTextMeter meter;
    const auto microseconds = [&](int fonts) {
        return 1000.0 / kWords * Milliseconds([&] {
                   for (int word = 0; word < kWords; ++word)
                       Keep(meter.PrefixWidths("measured", {word % 2 % fonts, 40 + word % fonts, 18}));
               });
    };
    Figure("a word in the font of the last", microseconds(1), "us");
    Figure("a word in one of 4 fonts in turn", microseconds(4), "us");
    Figure("a word in a new font", microseconds(kWords), "us");
}
