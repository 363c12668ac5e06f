/*
 * Checks that RotationProcess straightens a slanting page, and that it leaves the page byte for
 * byte as it was when there is nothing to measure, when it is cancelled or when memory runs out.
 * Test pages are painted with a known slope, and the angle of the text page is read back from a
 * rule below the print. Two tests use the parts directly: TBMPFiltr runs first and gathers the
 * objects, which TBMPRotator then receives together with the slope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "imaging/deskew/bmp_rotator.h"
#include "imaging/image/bit_row.h"
#include "tests/imaging/noise_page.h"
#include "tests/support/injected_fault.h"
#include "tests/support/page_painter.h"

namespace {

// A page that slopes less than the minimum is left alone. This one is about 0.06 degrees, well
// under the smallest angle tried here.
constexpr float kMinimumSlope = 0.001f;

/// Two columns of small print, whose peak in the search is narrow, above a rule to measure the slope by.
constexpr int kWidth = 2480, kHeight = 2200, kRuleRow = 1750;
TRKDib RuledPage() {
    TPagePainter painter(kWidth, kHeight);
    painter.Column(400, 350, 800, PolishProse(), {.points = 8});
    painter.Column(1280, 350, 800, EnglishProse(), {.points = 8});
    painter.Rect(400, kRuleRow, 1680, 5);
    return painter.Take();
}

// Looks upwards from the foot of the page at columns 600 and 1900, so the rule has to be the
// lowest black there. The angle is positive when the rule falls to the right: 91 rows of
// difference over 1300 columns give about 4 degrees. One row is about 0.044 degrees, just within
// the finest tolerance used below.
double AngleOfRule(const TRKDib& page) {
    const auto lowestBlackRow = [&](int x) {
        int y = kHeight - 1;
        while (y > 0 && CountBlackInRow(page.RowPtr(y), x, x + 3) == 0) --y;
        return y;
    };
    return std::atan2(lowestBlackRow(1900) - lowestBlackRow(600), 1300) * 180 / std::numbers::pi;
}

/// Rows of blocks that fall to the right.
TRKDib SlopingBlocks(double slope) {
    TPagePainter painter(1600, 600);
    for (int top = 120; top < 480; top += 48) {
        // The blocks stay upright and are merely shifted down by whole pixels: at a slope of 0.012
        // the first one moves by 1 row and the last, at column 1492, by 17.
        for (int x = 100; x < 1500; x += 24) painter.Rect(x, top + static_cast<int>(x * slope), 16, 24);
    }
    return painter.Take();
}

// Records the positions reported to it and asks for a cancel at one exact position. The default of
// -1 matches nothing in a range that starts at 0.
struct TWatcher {
    int cancelAt = -1;
    std::vector<int> positions = {};

    static int32_t WINAPI Report(int32_t position, void* self) {
        auto& watcher = *static_cast<TWatcher*>(self);
        watcher.positions.push_back(position);
        return position == watcher.cancelAt;
    }
};

TEST(Deskew, StraightensToAFifthOfADegree) {
    const TRKDib straight = RuledPage();
    for (const double degrees : {-5.0, -3.0, -1.0, 0.7, 1.4, 4.2, 5.0}) {
        const TRKDib page = TurnedPage(straight, degrees);
        // Makes sure that the page really slants before it is straightened; otherwise the check
        // below could pass on a page that was straight already.
        ASSERT_NEAR(AngleOfRule(page), degrees, 0.05);
        RotationProcess(page.Handle(), kMinimumSlope, nullptr, nullptr, 100);
        EXPECT_NEAR(AngleOfRule(page), 0, 0.2) << degrees;
        // A page that had lost much of its print could still have a level rule, so more than nine
        // tenths of the black must remain.
        EXPECT_GT(CountBlack(page), CountBlack(straight) * 9 / 10) << degrees;
    }
}

TEST(Deskew, MovesSmallObjectsWholeOnlyAtAGentleSlope) {
    const Art letter = {"#....#", "##..##", "#.##.#", "######"};
    for (const double slope : {0.0199, -0.0199, 0.02}) {
        // At the steeper slope these letters lie where rows or columns slip by a pixel.
        TPagePainter painter(200, 200);
        painter.Stamp(98, 98, letter);
        TBMPFiltr filter(painter.Handle(), nullptr);
        filter.Run(100);
        TBMPRotator(painter.Handle(), nullptr).Rotate(slope, &filter.Objects());
        TRKDib moved;
        // Where the letter must land from (98, 98): one column right and three rows up for a
        // positive slope, three columns left and one row down for a negative one. The crop corners
        // are inclusive, so 5 and 3 span the letter's 6 by 4 pixels.
        const int left = slope > 0 ? 99 : 95, top = slope > 0 ? 95 : 99;
        moved.CropFrom(painter.Page(), left, top, left + 5, top + 3);
        EXPECT_EQ(ArtOf(moved) == letter, slope != 0.02) << slope;
    }
}

// What counts is the length of a side and not the amount of black: the square of 99 by 99 stays
// with its 9801 pixels, while the two lines of 100 pixels go. The list of objects still holds the
// three of them.
TEST(Deskew, KeepsObjectsOf100PixelsOutOfTheSearch) {
    TPagePainter painter(400, 120);
    painter.Rect(0, 0, 99, 99);
    painter.Rect(110, 0, 100, 1);
    painter.Rect(220, 0, 1, 100);
    TBMPFiltr filter(painter.Handle(), nullptr);
    filter.Run(100);
    EXPECT_EQ(CountBlack(painter.Page()), 99 * 99);
    EXPECT_EQ(filter.Objects().Count(), 3);
}

// The last three cases have a minimum of 0, so that too small a slope cannot be what keeps them
// unchanged.
TEST(Deskew, LeavesThePageAloneWhenThereIsNothingToGoBy) {
    TPagePainter picture(600, 600);
    picture.Rect(100, 100, 300, 300);
    const struct {
        const char* what;
        TRKDib page;
        float minimum;
    } cases[] = {
        {"slope below the minimum", SlopingBlocks(0.03), 0.04f},
        {"only a picture", picture.Take(), kMinimumSlope},
        {"lower than a cell", NoisePage(300, 7), 0},
        {"not 1 bit", NoisePage(300, 300, 8), 0},
        {"no image", TRKDib(), 0},
    };
    for (const auto& c : cases) {
        const Bytes before = BytesOfPage(c.page);
        RotationProcess(c.page.Handle(), c.minimum, nullptr, nullptr, 100);
        EXPECT_TRUE(BytesOfPage(c.page) == before) << c.what;
    }
}

TEST(Deskew, ReportsOverTheWholeRangeAndObeysACancelGivenOnlyOnce) {
    for (const double slope : {0.012, 0.05}) {
        const TRKDib page = SlopingBlocks(slope);
        const Bytes before = BytesOfPage(page);
        // The last position recorded must be the cancelled one, so no report may follow a cancel.
        // Even a cancel at 100, the end of the range, has to leave the page as it was, and so the
        // next round can use the same page.
        for (const int position : {0, 10, 21, 80, 81, 100}) {
            TWatcher watcher{.cancelAt = position};
            RotationProcess(page.Handle(), kMinimumSlope, TWatcher::Report, &watcher, 100);
            EXPECT_EQ(watcher.positions.back(), position);
            EXPECT_TRUE(BytesOfPage(page) == before) << position;
        }
        TWatcher watcher;
        // The run without a cancel comes last because it changes the page. Its range of 1000 shows
        // that the reports scale with the argument.
        RotationProcess(page.Handle(), kMinimumSlope, TWatcher::Report, &watcher, 1000);
        EXPECT_EQ(watcher.positions.back(), 1000);
        EXPECT_FALSE(BytesOfPage(page) == before);
    }
}

TEST(Deskew, EndsEachPhaseWithinItsShareOfTheRange) {
    // On a page of few rows, a phase that ended beyond its share would swallow the first reports of the next.
    const TRKDib page = NoisePage(300, 9);
    // The cancel works only if 21 itself is reported; if it were skipped, the last position would
    // be a later one.
    TWatcher watcher{.cancelAt = 21};
    RotationProcess(page.Handle(), 0, TWatcher::Report, &watcher, 100);
    EXPECT_EQ(watcher.positions.back(), 21);
}

TEST(Deskew, LeavesThePageAloneWhenMemoryRunsOut) {
    const TRKDib page = SlopingBlocks(0.012);
    const Bytes before = BytesOfPage(page);
    // Lets one more allocation succeed in each round. The page must be unchanged exactly when an
    // allocation failed, and the first round without a failure must change it and ends the loop.
    for (int successes = 0;; ++successes) {
        const TInjectedFault fault(FaultPoint::Allocation, successes);
        RotationProcess(page.Handle(), kMinimumSlope, nullptr, nullptr, 100);
        ASSERT_EQ(BytesOfPage(page) == before, fault.Happened()) << successes;
        if (!fault.Happened()) break;
    }
}

}  // namespace
