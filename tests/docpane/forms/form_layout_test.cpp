#include "docpane/forms/form_layout.h"

#include <gtest/gtest.h>

#include "tests/docpane/page_fixture.h"

namespace {

/// Named 'a', 'b' and so on.
TPG_WndUserInfo FormOf(std::initializer_list<RECT> boxes) {
    TPG_WndUserInfo form;
    for (const RECT& box : boxes) {
        TPG_UserComponent& component = form.Add();
        component.SetBox(box);
        component.field.name = static_cast<char>('a' + form.Count() - 1);
    }
    return form;
}

}  // namespace

TEST(FormLayout, SnapsToTheNearestStepWithHalvesGoingDown) {
    const std::pair<RECT, Edges> cases[] = {
        {{44, 45, 89, 89}, {30, 30, 89, 59}},
        {{46, 0, 90, 45}, {60, 0, 89, 59}},
        {{60, 60, 73, 89}, {60, 60, 59, 89}},
    };
    for (const auto& [box, snapped] : cases) EXPECT_EQ(EdgesOf(SnapRectToGrid(box, 30)), snapped);
}

TEST(FormLayout, AFramedFieldIsMovedOntoTheImage) {
    const std::pair<POINT, Edges> cases[] = {
        {{500, 300}, {416, 280, 584, 319}},
        {{1, 1}, {2, 2, 170, 40}},
        {{998, 598}, {832, 561, 1000, 600}},
    };
    for (const auto& [at, box] : cases)
        EXPECT_EQ(EdgesOf(TDesignMetrics().FramedFieldAround(at, {1000, 600})), box);
}

TEST(FormLayout, SortsWholeComponentsByTopThenLeft) {
    TPG_WndUserInfo form =
        FormOf({{5, 9, 0, 0}, {5, 9, 0, 0}, {40'000, 2, 0, 0}, {0, 40'000, 0, 0}, {7, 2, 0, 0}});
    form.Item(2)->kind = ComponentKind::Picture;
    form.Item(1)->field.type = kStaticField;
    SortComponentsByPosition(form);

    std::string order;
    for (const TPG_UserComponent& component : form) order += component.field.name;
    EXPECT_EQ(order, "ecabd");
    EXPECT_TRUE(form.Item(1)->IsPicture());
    EXPECT_EQ(FieldNumberOf(form, 4), 3);
    EXPECT_EQ(FieldNumberOf(form, 99), 4);
}

TEST(FormLayout, FindsTheNearestComponentInTheSameColumn) {
    const TPG_WndUserInfo form = FormOf({{100, 0, 200, 50},
                                         {100, 300, 200, 350},
                                         {201, 60, 300, 90},
                                         {200, 100, 300, 150},
                                         {0, 100, 100, 150},
                                         {100, 50, 150, 99}});
    EXPECT_EQ(NearestComponentVertically(form, 0, 1), 3);
    EXPECT_EQ(NearestComponentVertically(form, 1, -1), 3);
    EXPECT_EQ(NearestComponentVertically(form, 4, -1), 5);
    EXPECT_EQ(NearestComponentVertically(form, 1, 1), -1);
    EXPECT_EQ(NearestComponentVertically(form, 0, -1), -1);
}
