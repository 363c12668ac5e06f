/*
 * Checks how nested progress levels turn their own positions into the single position that a
 * callback sees. The watcher records each position it is given and can ask for a cancel at one of
 * them. Levels join the cascade when constructed and leave it when destroyed, so scopes decide the
 * nesting.
 */
#include "foundation/progress.h"

#include <gtest/gtest.h>

namespace {

struct TWatcher {
    std::vector<int32_t> seen;
    // The tests report no negative position, so -1 never cancels.
    int32_t cancelAt = -1;

    static int32_t WINAPI Callback(int32_t position, void* user) {
        auto& watcher = *static_cast<TWatcher*>(user);
        watcher.seen.push_back(position);
        return position == watcher.cancelAt;
    }
};

}  // namespace

TEST(Progress, MapsOutwardAndOnlyRises) {
    TWatcher watcher;
    TCascadeProgres cascade(TWatcher::Callback, &watcher);
    TProgressLevel page(&cascade, 100);
    page.Report(0);
    page.SetSubRange(11, 100);
    {
        TProgressLevel boxes(&cascade, 1000);
        boxes.SetSubRange(0, 900);
        TProgressLevel(&cascade, 0).Report(5);
        // Half of this level is 450 of the 1000 boxes, and 11 + 89 * 0.45 gives 51; its end gives
        // 11 + 89 * 0.9, or 91. The fall back to 5 and the step by one add no position.
        TProgressLevel huge(&cascade, 2'000'000'000);
        for (const int32_t position : {1'000'000'000, 5, 1'000'000'001, 2'000'000'000}) huge.Report(position);
    }
    EXPECT_EQ(cascade.Depth(), 1);
    page.Report(100);
    EXPECT_EQ(watcher.seen, (std::vector{0, 11, 51, 91, 100}));
}

TEST(Progress, KeepsTheLatestAnswer) {
    TWatcher watcher{{}, 2};
    TCascadeProgres cascade(TWatcher::Callback, &watcher);
    TProgressLevel level(&cascade, 10);
    EXPECT_EQ(level.Step(), Continue);
    EXPECT_EQ(level.Step(), Cancelled);
    // Going back to 1 does not reach the callback, so the answer given at 2 still stands.
    EXPECT_EQ(level.Report(1), Cancelled);
    EXPECT_EQ(level.Report(3), Continue);
}

TEST(Progress, SurvivesNoCallbackAndTooManyLevels) {
    TCascadeProgres silent(nullptr, nullptr);
    EXPECT_EQ(TProgressLevel(&silent, 1).Step(), Continue);
    EXPECT_EQ(TProgressLevel(nullptr, 1).Step(), Continue);

    TWatcher watcher;
    TCascadeProgres cascade(TWatcher::Callback, &watcher);
    for (int i = 0; i < 30; ++i) cascade.PushLevel(0, 100, 0, 100);
    cascade.SetSubRange(1, 2);
    cascade.Report(50);
    for (int i = 0; i < 10; ++i) cascade.PopLevel();
    // The report at depth 30 was dropped; at depth 20 this one arrives unscaled.
    cascade.Report(40);
    EXPECT_EQ(watcher.seen, std::vector{40});
}
