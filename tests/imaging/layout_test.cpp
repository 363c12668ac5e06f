/*
 * Checks the page analysis that finds text boxes and separators in an image. The tests paint
 * letters, rules and frames, run TPageAnalizator and compare what it leaves in a TPageContainer.
 * Painted letters sit on a grid of 16 pixels, and the expected box edges are multiples of 16, so
 * they can be worked out by hand. The last test stops the analysis early, by a cancel or a failed
 * allocation, and checks what it reports.
 */
#include <gtest/gtest.h>

#include "imaging/layout/page_analizator.h"
#include "tests/support/ideal_page_context.h"
#include "tests/support/injected_fault.h"
#include "tests/support/page_painter.h"

namespace {

using TSides = std::array<int32_t, 4>;

// The boxes keep the order in which the analysis stored them, which is the reading order that the
// tests rely on.
std::vector<TSides> Analyse(HGLOBAL image) {
    TPageContainer page;
    TPageAnalizator(image, page, TIdealPageContext(), nullptr).Run();
    std::vector<TSides> boxes;
    for (const TTextBox& box : page.textBoxes) boxes.push_back({box.left, box.top, box.right, box.bottom});
    return boxes;
}

/// Lines 48 pixels apart of letters that are 12 wide, 30 tall and 16 apart: one letter to a cell column.
void PaintLetters(TPagePainter& painter, int left, int top, int letters, int lines = 1) {
    for (int line = 0; line < lines; ++line) {
        // The offset of 2 centres the 12 pixels in their cell of 16, which leaves 4 white columns
        // between neighbours.
        for (int i = 0; i < letters; ++i) painter.Rect(left + 2 + 16 * i, top + 48 * line, 12, 30);
    }
}

}  // namespace

TEST(Layout, TellsCharactersFromSpecksRulesAndFrames) {
    const struct {
        int32_t width, height, pixels;
        // The two answers differ only for a tall, thin object: 3 by 101 passes when such shapes
        // are allowed, while 3 by 100 is refused both ways.
        bool asCharacter, asCharacterOrRule;
    } cases[] = {
        {10, 16, 30, true, true},       {10, 15, 150, false, false},    {10, 16, 29, false, false},
        {320, 16, 5000, true, true},    {321, 16, 5000, false, false},  {3, 90, 270, true, true},
        {3, 100, 300, false, false},    {3, 101, 303, false, true},     {100, 250, 2500, true, true},
        {100, 250, 2499, false, false}, {100, 251, 9000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " by " << c.height << ", " << c.pixels << " pixels");
        const TCompactObject object{{ObjectState::Live, 0, 0, c.width, c.height, {}, {}}, c.pixels, {}, {}};
        EXPECT_EQ(IsCharLike(object, 1000, 10, TallThin::Refused), c.asCharacter);
        EXPECT_EQ(IsCharLike(object, 1000, 10, TallThin::Allowed), c.asCharacterOrRule);
    }
}

TEST(Layout, ReadsTheHeadingThenTheLeftColumnThenTheRight) {
    TPagePainter painter;
    painter.Text(500, 150, "A heading above both columns", {.points = 28, .bold = true});
    const int leftEnd = painter.Column(200, 400, 960, PolishProse());
    const int rightEnd = painter.Column(1320, 400, 960, EnglishProse());

    const std::vector<TSides> boxes = Analyse(painter.Handle());
    std::string order;
    TSides ends{};
    for (const auto& [left, top, right, bottom] : boxes) {
        // The columns are parted at x = 1240; a box that reaches across gets '?' and spoils the
        // order.
        const char part = bottom < 400 ? 'H' : right < 1240 ? 'L' : left > 1240 ? 'R' : '?';
        // A letter is added only when the part changes, so a return to an earlier part would show
        // up as a further letter.
        if (!order.ends_with(part)) order += part;
        // The length of the order picks the slot: 1 for the heading, 2 for the left column, 3 for
        // the right. Within a part, no box may start above the end of the one before. The
        // remainder keeps the index in range if the order grows too long.
        EXPECT_GE(top, ends[order.size() % ends.size()]) << "box at " << left;
        ends[order.size() % ends.size()] = bottom;
    }
    EXPECT_EQ(order, "HLR");
    EXPECT_NEAR(ends[2], leftEnd, 100);
    EXPECT_NEAR(ends[3], rightEnd, 100);
}

TEST(Layout, JoinsTheWordsOfALineUnlessARuleStandsBetweenThem) {
    TPagePainter painter(800, 400);
    PaintLetters(painter, 96, 168, 10);
    PaintLetters(painter, 304, 168, 10);
    // Ten letters from 96 end at 256, and ten from 304 end at 464. The letters cover rows 168 to
    // 197, which widen to the cell borders 160 and 208.
    EXPECT_EQ(Analyse(painter.Handle()), (std::vector<TSides>{{96, 160, 464, 208}}));

    // The rule takes columns 278 to 280, inside the gap between 256 and 304.
    painter.Rect(278, 20, 3, 300);
    EXPECT_EQ(Analyse(painter.Handle()), (std::vector<TSides>{{96, 160, 256, 208}, {304, 160, 464, 208}}));
}

TEST(Layout, AGapThatRunsThroughManyLinesIsASeparator) {
    TPagePainter painter(800, 800);
    // The first line runs on over the gap that the nine lines below leave from 256 to 272, which
    // ties both halves into one box.
    PaintLetters(painter, 96, 96, 21);
    PaintLetters(painter, 96, 144, 10, 9);
    PaintLetters(painter, 272, 144, 10, 9);

    TPageContainer page;
    TPageAnalizator(painter.Handle(), page, TIdealPageContext(), nullptr).Run();
    ASSERT_EQ(page.textBoxes.Count(), 1);
    ASSERT_EQ(page.separators.Count(), 1);
    EXPECT_EQ(page.textBoxes.Get(0)->firstSeparator, 0);
    EXPECT_EQ(page.textBoxes.Get(0)->lastSeparator, 0);
    const TTextSeparator separator = *page.separators.Get(0);
    // The separator starts with the second line, at 144. The last line covers rows 528 to 557, and
    // 544 is the cell row in which it ends.
    EXPECT_EQ(std::tuple(separator.x, separator.top, separator.bottom), std::tuple(256, 144, 544));
}

TEST(Layout, FindsNoTextWhereThereIsNone) {
    EXPECT_TRUE(Analyse(nullptr).empty());
    EXPECT_TRUE(Analyse(PageFromArt({"#"}).Handle()).empty());

    TPagePainter painter(800, 400);
    EXPECT_TRUE(Analyse(painter.Handle()).empty());
    painter.Frame(10, 10, 780, 380, 2);
    painter.Rect(100, 100, 60, 60);
    painter.Rect(165, 110, 60, 20);
    EXPECT_TRUE(Analyse(painter.Handle()).empty()) << "two blots that are no neighbours";
}

TEST(Layout, StopsAtAnyCancelAndOwnsUpToAnyFailedAllocation) {
    TPagePainter painter(800, 800);
    PaintLetters(painter, 96, 96, 30, 10);
    const TIdealPageContext context;

    // Each pair holds the position at which the callback first asks to stop and the number of
    // steps that Run then returns. At 101 the callback lets the analysis finish, with all 8 steps
    // done and one text box; a cancelled run leaves no box.
    for (auto [cancelAt, steps] : {std::pair{0, 1}, {60, 2}, {85, 3}, {90, 4}, {93, 5}, {101, 8}}) {
        const auto callback = [](int position, void* at)
                                  WINAPI -> int { return position >= *static_cast<int*>(at); };
        TCascadeProgres progress(callback, &cancelAt);
        TPageContainer page;
        EXPECT_EQ(TPageAnalizator(painter.Handle(), page, context, &progress).Run(), steps) << cancelAt;
        EXPECT_EQ(page.textBoxes.Count(), steps == 8) << cancelAt;
        // The levels of progress that were opened must be closed again after a cancel too.
        EXPECT_EQ(progress.Depth(), 0) << cancelAt;
    }

    // Each round makes a later allocation fail, until a round needs fewer than that and the fault
    // never happens. This reaches every allocation without a fixed count.
    for (int allocations = 0;; ++allocations) {
        TPageContainer page;
        const TInjectedFault fault(FaultPoint::Allocation, allocations);
        // Built after the fault is armed, so that allocations in the constructor are covered as
        // well.
        TPageAnalizator analysis(painter.Handle(), page, context, nullptr);
        analysis.Run();
        EXPECT_EQ(analysis.Ok(), !fault.Happened()) << allocations;
        if (!fault.Happened()) break;
    }
}
