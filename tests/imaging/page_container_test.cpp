/*
 * Checks the order in which text boxes are read, and how rules pull on each other and on the boxes
 * beside them. The tests build a TPageContainer by hand, let the code under test change it in
 * place, and compare boxes through Sides as plain arrays.
 */
#include <gtest/gtest.h>

#include "imaging/layout/reading_order.h"

namespace {

using TSides = std::array<int32_t, 4>;

TSides Sides(const TPageBox& box) {
    return {box.left, box.top, box.right, box.bottom};
}

}  // namespace

TEST(ReadingOrder, GoesDownEachColumnUnlessSomethingRunsAcross) {
    const TPageBox lowerLeft{0, 200, 90, 300}, upperRight{110, 0, 200, 100};
    const struct {
        const char* what;
        std::vector<TPageBox> inOrder, rules;
    } cases[] = {
        {"two boxes beside a tall one", {{0, 0, 90, 100}, lowerLeft, {110, 0, 200, 300}}, {}},
        {"left before right, though lower", {lowerLeft, upperRight}, {}},
        {"a heading between them", {upperRight, {0, 140, 200, 160}, lowerLeft}, {}},
        {"a heading of the left column only", {{0, 140, 100, 160}, lowerLeft, upperRight}, {}},
        {"a rule between them", {upperRight, lowerLeft}, {{0, 149, 200, 151}}},
        {"a rule below both", {lowerLeft, upperRight}, {{0, 349, 200, 351}}},
    };
    for (const auto& c : cases) {
        TPageContainer page;
        // Appending back to front hands OrderTextBoxes the reverse of the expected order, so
        // leaving the page alone would fail.
        for (size_t i = c.inOrder.size(); i-- > 0;) page.textBoxes.Append({c.inOrder[i], 0, -1, 0, {}});
        for (const TPageBox& rule : c.rules) page.horizontalRules.Append(rule);
        OrderTextBoxes(page);
        for (int32_t i = 0; i < std::ssize(c.inOrder); ++i) {
            EXPECT_EQ(Sides(*page.textBoxes.Get(i)), Sides(c.inOrder[i])) << c.what;
            EXPECT_EQ(page.textBoxes.Get(i)->rank, i) << c.what;
        }
    }
}

TEST(ReadingOrder, LeavesOverlappingBoxesUnordered) {
    EXPECT_EQ(CompareBoxOrder({}, {{0, 0, 60, 60}, 0, -1, 0, {}}, {{50, 50, 90, 90}, 0, -1, 0, {}}), 0);
}

TEST(PageContainer, RulesSnapTogetherAndTrimTheBoxesNearThem) {
    TPageContainer page;
    const TPageBox* top = page.horizontalRules.Append({110, 99, 484, 101});
    const TPageBox* left = page.verticalRules.Append({99, 90, 101, 400});
    const TPageBox* right = page.verticalRules.Append({499, 95, 501, 400});
    // Distances run to a rule's middle: top's left end at 110 is 10 from 100 and moves there,
    // while its right end at 484 is exactly 16 from 500 and stays.
    page.SnapRules(16);
    EXPECT_EQ(Sides(*top), (TSides{100, 99, 484, 101})) << "16 away is too far";
    EXPECT_EQ(Sides(*left), (TSides{99, 100, 101, 400}));
    EXPECT_EQ(Sides(*right), (TSides{499, 95, 501, 400}));

    const TTextBox* inside = page.textBoxes.Append({{96, 96, 496, 300}, 0, -1, 0, {}});
    const TPageBox* wider = page.pageBoxes.Append({0, 0, 600, 96});
    const TPageBox* above = page.pageBoxes.Append({200, 0, 300, 110});
    // Trimmed sides end 5 clear of a vertical rule (101 + 5, 499 - 5) and 3 clear of a horizontal
    // one (101 + 3, 99 - 3).
    page.TrimTextBoxes(16);
    page.TrimPageBoxes(16);
    EXPECT_EQ(Sides(*inside), (TSides{106, 104, 494, 300}));
    EXPECT_EQ(Sides(*wider), (TSides{0, 0, 600, 96}));
    EXPECT_EQ(Sides(*above), (TSides{200, 0, 300, 96}));
    // Both edges count: 494 - 106 + 1 = 389 and 300 - 104 + 1 = 197.
    EXPECT_EQ(page.TextArea(), 389 * 197);
}
