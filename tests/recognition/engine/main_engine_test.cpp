/*
 * Runs the whole engine over a page painted from text, once to the end and once stopped at stage
 * 15, and checks what reaches the result.
 */
#include "recognition/engine/main_engine.h"

#include <gtest/gtest.h>

#include "recognition/engine/ocr_data_base.h"
#include "recognition/page/ocr_container.h"
#include "tests/support/tiny_base.h"

namespace {

class MainEngine : public testing::Test {
protected:
    MainEngine() { TeachTinyBase(bases); }

    static constexpr RECT kFirstLine = {90, 95, 600, 165};

    TRKDib image = TinyPage("hen chop       a\npunch one");
    TOCRDataBase bases;
    TOCRContainer result;
    TFontList fonts;
};

TEST_F(MainEngine, ReadsARegionAndNothingOutsideIt) {
    TMainOcrEngine engine;
    // The region ends at 400, which keeps out the 'a' at the end of the first line.
    EXPECT_EQ(engine.RecogniseDibRegion(image.Handle(), {90, 95, 400, 165}, bases, result, fonts, nullptr),
              17);
    engine.FinishPage(kFirstLine, 8);
    // Seven letters of "hen chop"; the space is not counted.
    EXPECT_EQ(result.text.Count(), 7);
    EXPECT_EQ(result.lines.Count(), 1);
    EXPECT_EQ(result.fonts.Count(), 1);
    EXPECT_EQ(result.pieces.Count(), 1);
    EXPECT_FALSE(engine.HasLostWork());
}

TEST_F(MainEngine, ChangesNothingBeforeItsLastStages) {
    const int64_t ink = CountBlack(image);
    TMainOcrEngine engine(15);
    EXPECT_EQ(engine.RecogniseDibRegion(image.Handle(), kFirstLine, bases, result, fonts, nullptr), 15);
    EXPECT_EQ(result.text.Count(), 0);
    // Stopping here must leave the page's ink untouched as well as the result empty.
    EXPECT_EQ(CountBlack(image), ink);
}

}  // namespace
