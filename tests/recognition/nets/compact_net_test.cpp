/*
 * Checks how a compact object becomes a sample and how a sample is matched against the leaves of a
 * net. Zone densities are compared with a slow area count over objects built from runs. The
 * matching tests mostly use flat samples, whose distance from an engram follows from two greys and
 * can be worked out on paper. The last test walks the same leaves before and after IndexLeaves and
 * wants identical answers.
 */
#include "recognition/nets/compact_net.h"

#include <gtest/gtest.h>

#include <random>

#include "imaging/components/compact_object.h"

namespace {

/// An object made of these runs, in a box of its own choice.
class TRunObject : public TCompactObject {
public:
    TRunObject(int32_t x, int32_t y, int32_t width, int32_t height, std::vector<TSegment> runs)
        : TCompactObject{{ObjectState::Live, x, y, x + width, y + height, nullptr, nullptr}, 0, {}, {}},
          runs_(std::move(runs)) {
        // Each run goes to the head of the list and links to the one before it, so the list is in
        // reverse order. The links point into runs_, which must not grow afterwards.
        for (TSegment& run : runs_) {
            run = {run.x + x, run.y + y, run.length, firstRun, this};
            firstRun = &run;
            pixelCount += run.length;
        }
    }

private:
    std::vector<TSegment> runs_;
};

TSegment MakeRun(int32_t x, int32_t y, int32_t length) {
    return {x, y, length, nullptr, nullptr};
}

/// The plain way: every run against every zone, on axes stretched until zones have whole borders.
TZoneGrid ZonesByOverlap(const TCompactObject& object) {
    constexpr int64_t kScale = 10000;
    // A run counts as one column wider than its length and the box as one wider than its width,
    // hence the + 1 here and in the ink sum. The scale is a multiple of 16, so the division loses
    // nothing.
    const int64_t width = (object.Width() + 1) * kScale / 16, height = object.Height() * kScale / 16;
    const auto overlap = [](int64_t zone, int64_t size, int64_t from, int64_t to) {
        return std::max<int64_t>(
            std::min((zone + 1) * size, to * kScale) - std::max(zone * size, from * kScale), 0);
    };
    TZoneGrid zones;
    for (size_t i = 0; i < zones.size(); ++i) {
        int64_t ink = 0;
        for (const TSegment& run : object.Runs()) {
            const int32_t x = run.x - object.left, y = run.y - object.top;
            ink += overlap(i / 16, width, x, x + run.length + 1) * overlap(i % 16, height, y, y + 1);
        }
        // A zone wholly under ink gives 250 and a half covered one 125. Zones go down a column
        // first: zone 17 is column 1, row 1.
        zones[i] = static_cast<uint8_t>(ink / (width * height / 250));
    }
    return zones;
}

TCompactSample Flat(uint8_t grey, char character = ' ') {
    TCompactSample sample{.head = {character}};
    sample.FillFlat(grey);
    return sample;
}

TShortEngram FlatEngram(uint8_t grey, char character, int16_t threshold = 100) {
    TShortEngram engram(Flat(grey, character));
    engram.threshold = threshold;
    return engram;
}

int32_t AddRoot(TCompactAssocDataBase& base, int32_t variant) {
    return base.roots[variant] = base.graph.AddNode(kNoIndex, MakeNode(kCompactRoot));
}

}  // namespace

TEST(ZoneDensities, AreTheAreasThatTheRunsCoverAtEverySize) {
    const struct {
        int32_t width, height;
    } sizes[] = {{1, 1},     {3, 2},     {2, 15},   {22, 31},  {30, 16},  {40, 45},
                 {254, 257}, {255, 256}, {2046, 3}, {2047, 3}, {1, 3000}, {700, 500}};
    std::mt19937 random(2);
    for (const auto& [width, height] : sizes) {
        std::vector<TSegment> runs;
        for (int32_t y = 0; y < height; ++y) {
            const int32_t start = y < height / 4 ? 0 : random() % width;
            // At least one empty column stays between runs; otherwise the widened runs would
            // overlap and their common ink would count twice.
            for (int32_t x = start; x < width; x += runs.back().length + 1 + random() % width)
                runs.push_back(MakeRun(x, y, y < height / 4 ? width : 1 + random() % (width - x)));
        }
        // Odd sizes move the box off the origin, which shows whether runs are measured from the
        // box.
        const TRunObject object(width % 2 * 100, height % 2 * 70, width, height, runs);
        EXPECT_EQ(TUserCompactObjTransfer().ZoneDensities(object), ZonesByOverlap(object))
            << width << " by " << height;
    }
}

TEST(CompactSample, DescribesAnObjectColumnByColumn) {
    // An L, whose runs and box count as 4 and 16 units wide.
    std::vector<TSegment> runs;
    for (int32_t y = 0; y < 16; ++y) runs.push_back(MakeRun(0, y, y < 14 ? 3 : 15));
    const auto sample = TCompactSample::Of(TRunObject(5, 9, 15, 16, runs));
    // The stem fills the first four cells. In the other columns only rows 14 and 15 of the bottom
    // cell's four are inked, which gives 125.
    EXPECT_EQ(sample.grid4, (TGrid4{250, 250, 250, 250, 0, 0, 0, 125, 0, 0, 0, 125, 0, 0, 0, 125}));
    EXPECT_EQ(sample.features, (std::array{0, 50, 0, 100, 100, 50}));
    // Density takes the plain lengths, unlike the grid: 14 * 3 + 2 * 15 = 72 pixels of 15 * 16 =
    // 240 are 30 %.
    EXPECT_EQ(sample.density, 30);
    EXPECT_EQ(sample.aspect, 88);
    EXPECT_EQ(TCompactSample::Of(TRunObject(5, 9, 0, 0, {})).density, 0);
}

TEST(ShortEngram, MatchesWithinItsThresholdWhichIsTighterForABracket) {
    // The distance is a percentage of 250, cut to a whole number. A difference of 27 gives 10.8,
    // so 10, which a bracket accepts; 28 gives 11 and fails. For a letter 44 gives 17 and passes,
    // while 45 gives 18 and fails. With a threshold of -1 even 80 is a match.
    EXPECT_EQ(TShortEngram(Flat(100, '{')).Match(Flat(127)), 10);
    EXPECT_EQ(TShortEngram(Flat(100, '{')).Match(Flat(72)), kNoMatch);
    EXPECT_EQ(TShortEngram(Flat(100, 'a')).Match(Flat(56)), 17);
    EXPECT_EQ(TShortEngram(Flat(100, 'a')).Match(Flat(145)), kNoMatch);
    EXPECT_EQ(FlatEngram(0, 'a', -1).Match(Flat(200)), 80);
}

TEST(CompactNet, EntersAChildWithin26AndALeafBelowTheLastFeatureWithin20) {
    TCompactAssocDataBase base;
    const int32_t density = base.graph.AddNode(AddRoot(base, 0), MakeNode(kCompactDensity, 50));
    const int32_t aspect = base.graph.AddNode(density, MakeNode(kCompactAspect, 80));
    base.AddLeaf(base.graph.AddNode(aspect, MakeNode(kCompactLastFeature, 30)), FlatEngram(0, 'a'));
    // The first case is 26 away at all three nodes, and grey 52 against 0 gives 20. Each later
    // case breaks one limit by one: 77 - 50, 80 - 53 and 57 - 30 are 27, and grey 53 gives 21
    // although the engram's own threshold is 100.
    const struct {
        int32_t density, aspect, feature;
        uint8_t grey;
        int32_t distance;
    } cases[] = {{76, 54, 56, 52, 20},
                 {77, 80, 30, 0, 100},
                 {50, 53, 30, 0, 100},
                 {50, 80, 57, 0, 100},
                 {50, 80, 30, 53, 100}};
    for (const auto& c : cases) {
        TCompactSample sample = Flat(c.grey);
        sample.density = c.density;
        sample.aspect = c.aspect;
        sample.features[5] = c.feature;
        EXPECT_EQ(TCompactAssocNet(base).WalkVariant(sample, 0).distance, c.distance) << &c - cases;
    }
}

TEST(CompactNet, TheFirstOfTheBestLeavesAndVariantsWins) {
    TCompactAssocDataBase base;
    base.AddLeaf(AddRoot(base, 0), FlatEngram(90, 'w'));
    // This leaf node is added without AddLeaf, so no engram was stored for it, and the walk has to
    // get past it.
    base.graph.AddNode(base.roots[0], MakeNode(kCompactLeaf, 0, 99));
    // The '@' equals the sample exactly and still must not be the answer. The 't' is 1 away, which
    // its threshold of 0 refuses.
    base.AddLeaf(AddRoot(base, 1), FlatEngram(100, '@'));
    base.AddLeaf(base.roots[1], FlatEngram(103, 't', 0));
    TShortEngram winner = FlatEngram(107, 'a');
    winner.head = {'a', 1, 777};
    const int32_t leaf = base.AddLeaf(base.roots[1], winner);
    base.AddLeaf(base.roots[1], FlatEngram(95, 'b'));
    base.AddLeaf(AddRoot(base, 3), FlatEngram(105, 'c'));
    base.IndexLeaves();

    // Greys 107, 95 and 105 are all 2 away from 100 after rounding down, so the order decides: 'a'
    // comes before 'b' in its variant, and variant 1 before variant 3.
    const TCompactMatch match = TCompactAssocNet(base).WalkAnyVariant(Flat(100));
    EXPECT_EQ(std::tie(match.distance, match.character, match.hint, match.code, match.leaf, match.variant),
              std::tuple(2, 'a', 1, 777, leaf, 1));
    EXPECT_EQ(TCompactAssocNet(base).WalkAnyVariant(Flat(250)).variant, kNoIndex);
    EXPECT_EQ(TCompactAssocNet(base).WalkVariant(Flat(100), kNoFont).distance, kNoMatch);
}

TEST(CompactNet, IndexedLeavesGiveTheSameAnswers) {
    // Nearly flat grids differ as much as their outlines do, which is where a leaf could be ruled out
    // wrongly.
    std::mt19937 random(3);
    const auto draw = [&] {
        TCompactSample sample{.head = {random() % 9 ? 'a' : '@'}};
        const uint32_t grey = random() % 220, noise = 1 + random() % 30;
        for (uint8_t& cell : sample.grid8) cell = static_cast<uint8_t>(grey + random() % noise);
        return sample;
    };
    for (const int32_t leaves : {1, 2, 3, 5, 8, 17, 67, 1500}) {
        TCompactAssocDataBase base;
        // The net is made while the base is still empty and must see the leaves and the index
        // added later.
        const TCompactAssocNet net(base);
        AddRoot(base, 0);
        for (int32_t i = 0; i < leaves; ++i) {
            TShortEngram engram(draw());
            engram.threshold = static_cast<int16_t>(random() % 40);
            base.AddLeaf(0, engram);
        }
        std::vector<std::pair<TCompactSample, TCompactMatch>> plain(leaves < 100 ? 2000 : 200);
        // These answers have to be taken before IndexLeaves, as they are the reference for the
        // indexed walk.
        for (auto& [sample, match] : plain) match = net.WalkVariant(sample = draw(), 0);

        base.IndexLeaves();
        // Without this check a missing index would go unnoticed, since the plain walk would be
        // compared with itself.
        ASSERT_EQ(std::ssize(base.LeavesOf(0).outlines), leaves);
        for (const auto& [sample, expected] : plain) {
            const TCompactMatch match = net.WalkVariant(sample, 0);
            ASSERT_EQ(std::tie(match.leaf, match.distance), std::tie(expected.leaf, expected.distance));
        }
    }
}
