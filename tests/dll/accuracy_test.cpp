// The whole road with the real trained files: from a page that no training has seen to its exported text.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <sstream>

#include "foundation/code_page.h"
#include "tests/support/page_painter.h"
#include "tests/support/test_pane.h"

namespace {

// Line breaks and runs of spaces become one space. Each word gets one after it, the last too, so
// both texts must go through here before they are compared.
std::string WithSingleSpaces(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string joined;
    for (std::string word; words >> word;) joined += word + ' ';
    return joined;
}

/// By edit distance, so a wrong space or reading order counts too.
double PercentRight(const std::string& truth, const std::string& read) {
    // row[i] is the number of edits between the truth so far and the first i characters read.
    // Before any truth that is i insertions.
    std::vector<size_t> row(read.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char wanted : truth) {
        // Keeps the value up and to the left, which the single row is about to overwrite.
        size_t diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            const size_t best = std::min({diagonal + (wanted != read[i - 1]), row[i] + 1, row[i - 1] + 1});
            diagonal = std::exchange(row[i], best);
        }
    }
    // For "ab " read as "b " the row ends in 1, so 1 edit in 3 characters gives 66.7. The truth
    // must not be empty, and a much longer reading can fall below 0.
    return 100 - 100.0 * row.back() / truth.size();
}

/// Makes every edge ragged: a pixel that differs from its right neighbour now and then takes its colour.
TRKDib Frayed(TRKDib page) {
    // A fixed seed frays the page in the same way on each run.
    std::mt19937 random(1);
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x + 1 < page.Width(); ++x) {
            const int32_t next = page.GetPixel(x + 1, y);
            // The neighbour to the right has not been changed yet, so an edge moves by one pixel
            // at most. A number is drawn only where the colours differ.
            if (page.GetPixel(x, y) != next && random() % 4 == 0) page.SetPixel(x, y, next);
        }
    }
    return page;
}

}  // namespace

TEST(Accuracy, ReadsPagesInAllFourFontClasses) {
    const struct {
        const char* what;
        TTextStyle style;
        double degrees;
        bool frayed;
        double percent;
    } cases[] = {
        {"roman", {"Liberation Serif", 12}, 0, false, 99.5},
        {"sans, askew", {"Liberation Sans", 10}, 2, false, 98.8},
        {"italic", {"Liberation Serif", 12, false, true}, 0, false, 98.5},
        {"bold italic sans, frayed", {"Liberation Sans", 11, true, true}, 0, true, 96.5},
    };
    const TTempFolder folder;
    const TTestPane pane;
    pane.UseTrainedFiles();
    TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    // The askew page depends on this.
    options.straighten = 1;
    TExportParams params = {1, 0, 0, 0, PG_EXPORT_TEXT_FILE, {}};
    SetField(params.name, folder.Path("page.txt"));

    for (const auto& c : cases) {
        TSamplePage page = SamplePage(c.style);
        if (c.degrees != 0) page.image = TurnedPage(page.image, c.degrees);
        pane.Load(c.frayed ? Frayed(std::move(page.image)) : std::move(page.image));
        ASSERT_EQ(PG_RecogniteAll(pane, nullptr, &options, nullptr), 1) << c.what;
        ASSERT_EQ(ExportPG(pane, nullptr, &params), 1) << c.what;
        // The cases share one file name, so the text is read before the next export.
        const std::string read = WithSingleSpaces(TextOfBytes(folder.Read("page.txt")));
        EXPECT_GE(PercentRight(WithSingleSpaces(page.text), read), c.percent) << c.what << "\n"
                                                                              << ToUtf8(read);
    }
}
