// The engine's own costs, apart from those of a large knowledge base: a full page read with the tiny one.
#include "bench/bench.h"
#include "pg_pane2.h"
#include "recognition/glyphs/text_meter.h"
#include "recognition/page/ocr_container.h"
#include "recognition/tree/node_tests.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tiny_base.h"
#include "tests/support/tiny_tree.h"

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

/// A point test of a damaged tree, whose header names thousands of copies of one point with a few others
/// among them: a page would meet it in every cell.
BENCH(DamagedTree) {
    TOCRTree tree;
    TTinyTree tiny(tree);
    const int32_t start = tiny.AddSubRoot(0, TreeNodeKind::SolidCell);
    const auto node = [&](int32_t count, int32_t oddEvery) {
        std::vector<TestPoint> points(count, {{30, -70}, 1});
        for (int32_t i = oddEvery / 2; i < count; i += oddEvery) points[i] = {{-30, 0}, 1};
        return tree.GetNode(tiny.AddPoints(start, 'a', points));
    };
    TLineSpector spector;
    spector.SetPicture(PictureOf(200, 200, {{100, 0, 200, 200}}));
    const auto test = [&](const TOCRNode& node) {
        return Milliseconds([&] {
            TGlyphFrame box = CellBox(TColumnCell{100, 50, 150});
            Keep(TestPointsMismatch(tree, node, spector, box));
        });
    };
    Figure("10,794 equal points and one other", test(node(10'795, 2 * 10'794)), "ms");
    Figure("262,128 points, one of them odd in every block", test(node(262'128, 10'922)), "ms");
}
