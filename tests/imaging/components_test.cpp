/*
 * Checks how TCompactStream splits a bilevel page into connected objects, chiefly by comparing it
 * with a plain flood fill of the same picture. Pages are drawn as rows of '#' and '.', and both
 * sides are reduced to multisets of boxes with pixel counts, so the order of discovery does not
 * matter. Run has to come before the objects are read, and the selection test also calls Reindex
 * in between. The remaining tests cover merging, text boxes with separators, a cancel and failing
 * allocations.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "imaging/components/compact_streams.h"
#include "tests/support/injected_fault.h"
#include "tests/support/page_painter.h"

namespace {

/// Left, top, right, bottom and the pixel count.
using TShape = std::array<int32_t, 5>;

// Right and bottom are exclusive: a lone pixel at (3, 2) gives {3, 2, 4, 3, 1}.
TShape ShapeOf(const TCompactObject& object) {
    return {object.left, object.top, object.right, object.bottom, object.pixelCount};
}

// Objects merged into another stay in the list, so those that are not live are passed over. In a
// multiset, an object reported twice shows up as a difference.
std::multiset<TShape> LiveShapes(const TCompactObjects& objects) {
    std::multiset<TShape> shapes;
    for (const TCompactObject& object : objects) {
        if (object.IsLive()) shapes.insert(ShapeOf(object));
    }
    return shapes;
}

// The percentage is also the seed, so the same arguments give the same page on each run. At 0 the
// art is blank, which the first test uses as an empty sheet, and at 100 it is solid black.
Art Noise(int width, int height, unsigned blackPercent) {
    std::mt19937 random(blackPercent);
    Art art(height, std::string(width, '.'));
    for (std::string& row : art) {
        for (char& pixel : row) pixel = random() % 100 < blackPercent ? '#' : '.';
    }
    return art;
}

// Pixels join through their four sides and not through corners. A pixel is whitened before its
// neighbours are visited, which counts it once and ends the recursion. The depth can reach the
// number of connected black pixels, 3000 on a solid page of 75 by 40, so the pages should stay
// small.
void Flood(Art& art, int x, int y, TShape& shape) {
    if (y < 0 || y >= std::ssize(art) || x < 0 || x >= std::ssize(art[y]) || art[y][x] != '#') return;
    art[y][x] = '.';
    shape = {std::min(shape[0], x), std::min(shape[1], y), std::max(shape[2], x + 1),
             std::max(shape[3], y + 1), shape[4] + 1};
    for (const POINT step : {POINT{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        Flood(art, x + step.x, y + step.y, shape);
}

// The clip's right and bottom are inclusive here, unlike those of a shape: {33, 7, 35, 7} keeps
// three pixels of row 7.
Art Clipped(Art art, const RECT& clip) {
    for (int y = 0; y < std::ssize(art); ++y) {
        for (int x = 0; x < std::ssize(art[y]); ++x) {
            if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) art[y][x] = '.';
        }
    }
    return art;
}

// Works on its own copy, since the fill erases what it visits.
std::multiset<TShape> FloodedShapes(Art art) {
    std::multiset<TShape> shapes;
    for (int y = 0; y < std::ssize(art); ++y) {
        for (int x = 0; x < std::ssize(art[y]); ++x) {
            // Starts as an empty box at the pixel. A white pixel leaves the count at 0, so nothing
            // is added for it.
            TShape shape{x, y, x, y, 0};
            Flood(art, x, y, shape);
            if (shape[4] != 0) shapes.insert(shape);
        }
    }
    return shapes;
}

}  // namespace

TEST(Components, AgreeWithAFloodFillAndOwnEveryBlackPixelOnce) {
    // In order: the whole page, more than the page on each side, an inner part, three pixels of
    // one row, and a place to the right of the page, where no object may be found.
    const RECT clips[] = {{0, 0, 74, 39}, {-4, -4, 200, 200}, {5, 3, 64, 30}, {33, 7, 35, 7}, {80, 0, 90, 9}};
    for (const unsigned blackPercent : {0, 20, 55, 65, 90, 100}) {
        const Art art = Noise(75, 40, blackPercent);
        const TRKDib page = PageFromArt(art);
        for (const RECT& clip : clips) {
            SCOPED_TRACE(testing::Message() << blackPercent << "% black, clip from " << clip.left);
            TCompactStream stream(page.Handle(), &clip);
            stream.Run();
            EXPECT_EQ(LiveShapes(stream.Objects()), FloodedShapes(Clipped(art, clip)));

            Art redrawn = Noise(75, 40, 0);
            for (const TCompactObject& object : stream.Objects()) {
                if (!object.IsLive()) continue;
                for (const TSegment& run : object.Runs()) {
                    // Runs taken over in a merge must point to the object that survived it, not to
                    // the one that first held them.
                    ASSERT_EQ(run.owner, &object);
                    // Flips the pixel instead of setting it, so a pixel covered by two runs turns
                    // white again and the comparison below fails.
                    for (int x = run.x; x < run.x + run.length; ++x) redrawn[run.y][x] ^= '#' ^ '.';
                }
            }
            EXPECT_EQ(redrawn, Clipped(art, clip));
        }
    }
}

// The top row starts objects 0 and 1 at columns 2 and 4, and the second row starts object 2 at
// column 0. The full bottom row joins the three, and object 2 takes over the runs of the others
// because it lies furthest left.
TEST(Components, TheLeftmostOfBridgedObjectsSurvivesThoughItIsYounger) {
    const TRKDib page = PageFromArt({"..#.#", "#.#.#", "#####"});
    TCompactStream stream(page.Handle());
    stream.Run();

    ASSERT_EQ(stream.Objects().Count(), 3);
    EXPECT_EQ(stream.Objects().Get(0)->state, ObjectState::Merged);
    EXPECT_EQ(stream.Objects().Get(1)->state, ObjectState::Merged);
    std::vector<std::pair<int, int>> starts;
    for (const TSegment& run : stream.Objects().Get(2)->Runs()) starts.emplace_back(run.x, run.y);
    EXPECT_EQ(starts, (decltype(starts){{0, 1}, {0, 2}, {2, 0}, {2, 1}, {4, 0}, {4, 1}}));
}

TEST(Components, ARectangleSelectsTheObjectsWhollyInsideIt) {
    const TRKDib page = PageFromArt(Noise(60, 60, 35));
    TCompactStream stream(page.Handle());
    stream.Run();
    stream.Objects().Reindex();

    // Rectangles may reach beyond the top and left edges, or lie wholly beyond them.
    for (const RECT& r : {RECT{0, 0, 60, 60},
                          {10, 20, 31, 45},
                          {50, 0, 59, 60},
                          {30, 30, 30, 30},
                          {-5, -9, 31, 45},
                          {-20, 0, -1, 60},
                          {0, -20, 60, -1}}) {
        std::multiset<TShape> inside = LiveShapes(stream.Objects()), selected;
        // Expected selection, found by testing each live object. Edges may touch: an object whose
        // right equals r.right is inside. The rectangle {30, 30, 30, 30} has no area and so holds
        // nothing.
        std::erase_if(inside, [&](const TShape& s) {
            return s[0] < r.left || s[1] < r.top || s[2] > r.right || s[3] > r.bottom;
        });
        // SelectRect begins a selection, and Next then hands out its objects until it returns
        // null.
        stream.SelectRect(r.left, r.top, r.right, r.bottom);
        while (const TCompactObject* object = stream.Objects().Next()) selected.insert(ShapeOf(*object));
        EXPECT_EQ(selected, inside) << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom;
    }
}

// The bar covers rows 40 and 41 across the page. A box from column 32 to 64 brings columns 28 to
// 68, a margin of 4 on both sides: 41 columns by 2 rows make 82 pixels. The separator follows as
// an object one column wide without pixels.
TEST(Components, ATextBoxBringsItsMarginAndItsSeparators) {
    TPagePainter painter(100, 100);
    painter.Rect(0, 40, 100, 2);
    TPageContainer container;
    container.separators.Append({1, 2, 3});
    container.separators.Append({48, 32, 64});

    TPageCompactStream stream(painter.Handle(), nullptr);
    stream.LoadBox({{32, 32, 64, 64}, 1, 7, 0, {}}, container);
    ASSERT_EQ(stream.Objects().Count(), 2);
    EXPECT_EQ(ShapeOf(*stream.Objects().Get(0)), (TShape{28, 40, 69, 42, 82}));
    EXPECT_EQ(ShapeOf(*stream.Objects().Get(1)), (TShape{48, 32, 49, 64, 0}));
    EXPECT_EQ(stream.Objects().Get(1)->state, ObjectState::Separator);

    stream.Clear();
    // The margin stops at the edge of the page: columns 76 to 99 remain, 24 by 2, which makes 48
    // pixels.
    stream.LoadBox({{80, 0, 112, 112}, 0, -1, 0, {}}, container);
    ASSERT_EQ(stream.Objects().Count(), 1);
    EXPECT_EQ(ShapeOf(*stream.Objects().Get(0)), (TShape{76, 40, 100, 42, 48}));
}

// A nonzero answer from the callback cancels the scan. With one black column of 101 rows, the
// height of the object tells how many rows were read, and the object must be live although the
// scan broke off inside it. The progress must also have left its nested levels.
TEST(Components, ACancelKeepsTheRowsScannedSoFar) {
    const TRKDib page = PageFromArt(Art(101, "#"));
    TCascadeProgres progress([](int position, void*) WINAPI -> int { return position >= 30; }, nullptr);
    TCompactStream stream(page.Handle(), nullptr, &progress);
    stream.Run();
    EXPECT_EQ(LiveShapes(stream.Objects()), (std::multiset<TShape>{{0, 0, 1, 40, 40}}));
    EXPECT_EQ(progress.Depth(), 0);
}

// The number of allocations is how many succeed before one fails. The 4000 rows of one pixel make
// many runs in a single object, while the noise makes many objects.
TEST(Components, WhatCannotBeStoredIsDroppedAndReported) {
    const struct {
        const char* what;
        Art art;
        int allocations, error;
    } cases[] = {
        {"no column map", {"#"}, 0, 11},
        {"a second block of runs", Art(4000, "#"), 1, 101},
        {"a second block of objects", Noise(1500, 7, 40), 1, 201},
    };
    for (const auto& c : cases) {
        const TRKDib page = PageFromArt(c.art);
        TCompactStream stream(page.Handle());
        // Set after the page and the stream are built, so that their allocations do not use up the
        // count.
        const TInjectedFault fault(FaultPoint::Allocation, c.allocations);
        stream.Run();
        EXPECT_EQ(stream.Error(), c.error) << c.what;
    }
}
