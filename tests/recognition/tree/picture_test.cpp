/*
 * Checks how ink is read from pictures, from single points and probes up to the cells that a line
 * is cut into. Each picture is drawn from boxes whose right and bottom edges are exclusive. The
 * column tests build a THOfsetSet from a picture and query its runs directly. The spector tests go
 * through TCellLog, which makes its cuts while it is constructed and keeps the cells for
 * comparison.
 */
#include <gtest/gtest.h>

#include "recognition/tree/line_spector.h"
#include "tests/support/tiny_tree.h"

namespace {

class TCellLog : public TLineSpector {
public:
    explicit TCellLog(std::unique_ptr<TBPicture> picture) {
        // The cuts need the picture first. They report through the overrides below, which calls
        // from this constructor body already reach, and the vectors they fill exist by then.
        SetPicture(std::move(picture));
        CutCellsKind10x();
        CutCellsKind4();
        CutCellsKind3();
    }

    std::vector<TStemCell> stems;
    std::vector<TColumnCell> columns;
    std::vector<TSegmentCell> segments;

private:
    void RecogniseCellKind3(const TStemCell& cell) override { stems.push_back(cell); }
    void RecogniseCellKind4(const TColumnCell& cell) override { columns.push_back(cell); }
    void RecogniseCellKind10x(const TSegmentCell& cell) override { segments.push_back(cell); }
};

/// Four pixels wide, from column 20 of row 2 down to row 31, half a column to the left in each row.
std::unique_ptr<TBPicture> SlantedBar() {
    std::vector<TFrameBox> ink;
    for (int16_t y = 2; y < 32; ++y) {
        // Integer division moves the bar once in two rows: rows 2 and 3 start at column 20, row 31
        // at 20 - 29 / 2 = 6.
        const auto left = static_cast<int16_t>(20 - (y - 2) / 2);
        ink.push_back({left, y, static_cast<int16_t>(left + 4), static_cast<int16_t>(y + 1)});
    }
    return PictureOf(30, 32, ink);
}

TEST(Picture, ProbesCountChangesAndSeePaperOutside) {
    // Column 0 is ink in rows 2 to 4, column 1 also in row 7. Read upwards from row 7, column 1
    // starts on ink and changes at rows 6, 4 and 1. The probe to 9000 counts a fourth change where
    // it leaves the picture.
    const auto picture = PictureOf(3, 8, {{0, 2, 3, 5}, {1, 7, 2, 8}});
    using enum Orientation;
    const struct {
        TTopProfile probe;
        bool matches;
    } cases[] = {
        {{{Vertical, 0, 0, 7}, 0, 2}, true},        {{{Vertical, 0, 0, 7}, 0, 1}, false},
        {{{Vertical, 1, 7, 0}, 1, 3}, true},        {{{Vertical, 1, 7, 0}, 0, 3}, false},
        {{{Vertical, 1, -9000, 9000}, 0, 4}, true}, {{{Horizontal, 3, 1, 50}, 1, 1}, true},
        {{{Orientation{3}, 0, 0, 0}, 0, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(picture->ProbeMatches(c.probe), c.matches) << &c - cases;
    EXPECT_TRUE(picture->TestPoint(-1, 3, 0));
    EXPECT_FALSE(picture->TestPoint(3, 3, 1));
}

TEST(Picture, FollowsASlantedStroke) {
    const auto picture = SlantedBar();
    // The last number is the shift to the left in percent of the rows: 30 rows at 50 shift 15
    // columns, from 21 to 6. At 45 they shift 13, to column 8; of these two equally long strokes
    // the search must return the second.
    EXPECT_EQ(picture->SlantedStroke(21, 0, 50), (TSlantStroke{21, 6, 2, 32, 50}));
    EXPECT_EQ(picture->SlantedStroke(21, 0, 100).bottom, 7);
    EXPECT_EQ(picture->BestSlantStroke(21, 0), (TSlantStroke{21, 8, 2, 32, 45}));
    EXPECT_EQ(picture->BestSlantStroke(0, 0).Length(), 0);
}

TEST(ColumnRuns, MeasuresColumns) {
    const THOfsetSet runs(*PictureOf(3, 10, {{0, 2, 2, 5}, {0, 7, 1, 8}}));
    int32_t top = -1, bottom = -1;
    EXPECT_EQ(runs.ColumnInk(2, top, bottom), 0);
    EXPECT_EQ(top, -1);
    EXPECT_EQ(runs.ColumnSpan(0, top, bottom), 2);
    EXPECT_EQ(runs.ColumnInk(0, top, bottom), 4);
    EXPECT_EQ(std::pair(top, bottom), std::pair(2, 8));
    // Column 1 has ink in rows 2 to 4, and its exclusive end, row 5, adds one. The window 3 to 3
    // stops inside the run, so there nothing is added. AnyInk, asked about rows 5 and 6, ignores
    // such an end row.
    EXPECT_EQ(runs.InkInRows(1, 0, 10), 4) << "a run that ends in the window counts its end row";
    EXPECT_EQ(runs.InkInRows(1, 3, 3), 1);
    EXPECT_EQ(runs.SumInk(-5, 0, 50, 10), 10);
    EXPECT_FALSE(runs.AnyInk(0, 5, 2, 6));
    EXPECT_EQ(runs.GetTag(3), -1);
}

TEST(ColumnRuns, SumsAgreeWithTheColumnsInEveryWindowOfSmallAndHugePictures) {
    for (const auto& [width, height] : {std::pair(3, 12), std::pair(1000, 1000)}) {
        const THOfsetSet runs(
            *PictureOf(width, height, {{0, 0, 2, 2}, {1, 3, 3, 4}, {0, 5, 3, 6}, {0, 7, 1, 11}}));
        for (int32_t y1 = -3; y1 < 14; ++y1) {
            // Upside down too: a window that a run crosses whole counts less than nothing.
            for (int32_t y2 = y1 - 4; y2 < 14; ++y2) {
                EXPECT_EQ(runs.SumInk(-1, y1, 0, y2), runs.InkInRows(0, y1, y2));
                EXPECT_EQ(runs.SumInk(1, y1, 4, y2), runs.InkInRows(1, y1, y2) + runs.InkInRows(2, y1, y2));
            }
        }
    }
}

TEST(ColumnRuns, HoldThousandsOfRunsInEveryColumn) {
    std::vector<TFrameBox> stripes;
    for (int16_t y = 0; y < 4500; y += 2) stripes.push_back({0, y, 10, int16_t(y + 1)});
    // The picture is a temporary that is gone after this declaration, so the set must hold the
    // runs itself. The stripes fill rows 0, 2 and so on to 4498: 2250 runs, the last ending at
    // 4499.
    const THOfsetSet runs(*PictureOf(10, 4500, stripes));
    EXPECT_TRUE(runs.Ok());
    int32_t top = 0, bottom = 0;
    EXPECT_EQ(runs.ColumnSpan(9, top, bottom), 2250);
    EXPECT_EQ(bottom, 4499);
}

TEST(ColumnRuns, ConnectsColumnsThatCrossTheSameStrokes) {
    // Runs are paired in order. The last two cases differ only in where the second run of column 1
    // starts: at row 4 it touches the end of column 0's first run, and the columns no longer count
    // as connected.
    const struct {
        const char* what;
        std::vector<TFrameBox> ink;
        bool connected;
    } cases[] = {
        {"a row in common", {{0, 0, 1, 6}, {1, 5, 2, 10}}, true},
        {"only corners touch", {{0, 0, 1, 5}, {1, 5, 2, 10}}, false},
        {"one run against two", {{0, 0, 2, 3}, {1, 5, 2, 10}}, false},
        {"two strokes", {{0, 0, 1, 4}, {1, 0, 2, 2}, {0, 6, 1, 9}, {1, 5, 2, 9}}, true},
        {"two strokes that meet", {{0, 0, 1, 4}, {1, 0, 2, 2}, {0, 6, 1, 9}, {1, 4, 2, 9}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(THOfsetSet(*PictureOf(2, 10, c.ink)).ColumnsConnected(0, 1), c.connected) << c.what;
}

TEST(LineSpector, CutsStemsCountersAndSlantedStrokes) {
    const TCellLog e(PictureOf(20, 26, {{2, 3, 6, 23}, {6, 3, 14, 5}, {6, 12, 11, 14}, {6, 21, 14, 23}}));
    EXPECT_EQ(e.ReferenceHeight(), 20);
    // The stem fills columns 2 to 5 and is reported at 4. To its right, columns 6 to 10 cross
    // three bars and columns 11 to 13 only two, hence two segments.
    EXPECT_EQ(e.columns, (std::vector<TColumnCell>{{4, 3, 23}}));
    EXPECT_EQ(e.segments, (std::vector<TSegmentCell>{{6, 10, 3, 23, 3}, {11, 13, 3, 23, 2}}));

    const TCellLog bar(SlantedBar());
    ASSERT_EQ(bar.stems.size(), 1u);
    EXPECT_EQ(bar.stems[0].Length(), 30);
}

TEST(LineSpector, IgnoresWhatIsTooSmallOrTooSparse) {
    const auto solidCells = [](std::vector<TFrameBox> ink) {
        return TCellLog(PictureOf(20, 100, ink)).columns.size();
    };
    EXPECT_EQ(solidCells({{2, 0, 5, 11}}), 1u);
    EXPECT_EQ(solidCells({{2, 0, 5, 10}}), 0u);
    EXPECT_EQ(solidCells({{2, 0, 5, 30}, {9, 0, 12, 16}}), 2u);
    EXPECT_EQ(solidCells({{2, 0, 5, 30}, {9, 0, 12, 15}}), 1u) << "half the reference height";
    // Both boxes share their columns, so each column spans 100 rows: 61 rows of ink are enough for
    // a cell, 60 are not.
    EXPECT_EQ(solidCells({{2, 0, 5, 31}, {2, 70, 5, 100}}), 1u);
    EXPECT_EQ(solidCells({{2, 0, 5, 30}, {2, 70, 5, 100}}), 0u);
    EXPECT_TRUE(TCellLog(PictureOf(20, 20, {{2, 0, 4, 2}, {2, 9, 4, 11}})).segments.empty());
}

TEST(LineSpector, MeasuresRectangles) {
    const TCellLog spector(PictureOf(20, 20, {{5, 4, 10, 14}, {10, 2, 12, 6}}));
    EXPECT_EQ(spector.Density(0, 4, 9, 13), 50);
    EXPECT_EQ(spector.Density(9, 4, 5, 13), 0);
    EXPECT_EQ(spector.Density(0, 12, 9, 9), 0) << "upside down it has no area, whatever its rows count";
    EXPECT_TRUE(spector.AnyInk(11, 5, 19, 19));
    int32_t x1 = 0, y1 = 0, x2 = 19, y2 = 19;
    spector.TrimRect(x1, y1, x2, y2);
    // The right edge comes back as the last column with ink, 11, but the bottom as one past the
    // last row with ink, 13.
    EXPECT_EQ(std::tuple(x1, y1, x2, y2), std::tuple(5, 2, 11, 14));
}

}  // namespace
