/*
 * Builds small context and punctuation bases and checks what the nets answer from them. A relation
 * is a two-level path, top shift and then bottom shift, that must end at the relation's accept
 * node. The class checks count the pairs of classes for which such a relation holds, and rewrite
 * the second glyph's flags. The punctuation tests measure a glyph, teach samples to an empty base
 * and look them up again within a tolerance.
 */
#include "recognition/nets/context_net.h"

#include <gtest/gtest.h>

#include "recognition/nets/punctuation_net.h"

namespace {

/// One path for each sample.
void Relate(TKontekstDataBase& base, Relation relation, std::initializer_list<TRelationSample> samples) {
    // Root and accept are both parentless nodes. All the paths share the one accept node, which is
    // reached by an extra branch from each bottom node.
    const int32_t root = base.graph.AddNode(kNoIndex, MakeNode(kContextRoot));
    const int32_t accept = base.graph.AddNode(kNoIndex, MakeNode(kContextAccept));
    base.relations[relation].root = root;
    base.relations[relation].accept = accept;
    for (const TRelationSample& sample : samples) {
        const int32_t top = base.graph.AddNode(root, MakeNode(kContextTop, sample.topShift));
        base.graph.AddBranch(base.graph.AddNode(top, MakeNode(kContextBottom, sample.bottomShift)), accept);
    }
}

}  // namespace

TEST(ContextNet, TakesTheNearestChildWithinTenAndNeverBacksUp) {
    TLineKontekstDataBase base;
    Relate(base, kRelationAB, {{-40, 0}, {-30, 50}});
    // Shift -35 is 5 away from both tops, so the first branch is taken and only its bottom, 0, can
    // match. Shift -34 is nearer to -30, whose bottom is 50; the walk fails there although the
    // path through -40 would have accepted it.
    const struct {
        const char* what;
        TRelationSample sample;
        bool holds;
    } cases[] = {
        {"ten away on both levels", {-50, 10}, true},  {"the top eleven away", {-51, 0}, false},
        {"the bottom eleven away", {-40, -11}, false}, {"a tie goes to the first branch", {-35, 0}, true},
        {"and not to the second", {-35, 50}, false},   {"the nearer top has no such bottom", {-34, 0}, false},
    };
    const TLineKontekstAssocNet net(base);
    for (const auto& c : cases) EXPECT_EQ(net.Holds(kRelationAB, c.sample), c.holds) << c.what;

    Relate(base, kRelationXX, {});
    // With accept equal to root, the walk stands on the accept node before its first step, and
    // that must not count as success.
    base.relations[kRelationXX].accept = base.relations[kRelationXX].root;
    EXPECT_FALSE(net.Holds(kRelationXX, {})) << "a walk that never left the root";
}

TEST(ContextNet, CountsPairsOfClassesAndReplacesTheSecondGlyphsFlags) {
    TLineKontekstDataBase lineBase;
    TPageKontekstDataBase pageBase;
    Relate(lineBase, kRelationBA, {{30, 0}});
    Relate(pageBase, kRelationBA, {{30, 0}});
    const TLineKontekstAssocNet net(lineBase);
    const TClassCandidates first{.flags = {true, false, true, false, true}};
    const TClassMask related = {true, false, true, false, false};

    TClassCandidates second{.flags = {false, true, true, false, false}, .chars = {'o', 'p', 'O', ' ', ' '}};
    // The count comes first because CheckClasses overwrites second.flags. Counting respects the
    // old flags and finds 1 pair; CheckClasses finds 3, sets class 0, clears class 1 and leaves
    // the characters alone.
    EXPECT_EQ(net.CountConsistentPairs(30, 0, first, second), 1);
    EXPECT_EQ(net.CheckClasses(30, 0, first, second), 3);
    EXPECT_EQ(second, (TClassCandidates{related, {'o', 'p', 'O', ' ', ' '}}));

    TClassMask mask = first.flags;
    // One mask serves as both glyphs here, and the result must still be that of the separate ones
    // above.
    EXPECT_EQ(TPageKontekstAssocNet(pageBase).CheckClasses(30, 0, mask, mask), 3);
    EXPECT_EQ(mask, related);
    EXPECT_EQ(TPageKontekstAssocNet(pageBase).CheckClasses(30, 0, {}, mask), 0);
    EXPECT_EQ(mask, TClassMask{});
}

TEST(PunctuationNet, MeasuresAGlyphAgainstItsLetter) {
    // The letter spans 100 to 150, so 50 is the unit: (100 - 140) / 50 is -80 %, (150 - 146) / 50
    // is 8 % and the width (14 - 10) / 50 is 8 %. The 20 pixels fill 83 % of the 4 by 6 box. A
    // letter without height gives all zeros, and a glyph without width has no fill.
    EXPECT_EQ(MakeRestFeatures(100, 150, 10, 140, 14, 146, 20), (TRestFeatures{-80, 8, 8, 83}));
    EXPECT_EQ(MakeRestFeatures(100, 100, 10, 140, 14, 146, 20), TRestFeatures{});
    EXPECT_EQ(MakeRestFeatures(100, 150, 10, 140, 10, 146, 0), (TRestFeatures{-80, 8, 0, 0}));
    EXPECT_EQ(PunctFlagsText(kPunctPeriod | kPunctHyphen), ". - ");
    EXPECT_EQ(PunctFlagsText(kPunctComma | kPunctQuote | kPunctPlus), ", \" +");
}

TEST(PunctuationNet, AnswersWithWhatANewBaseWasTaught) {
    const TPunctuationSample samples[] = {
        {0, {-75, -33, 37, 61}, ','},
        {0, {-80, -20, 30, 70}, '.'},  // Near enough to share the comma's leaf.
        {0, {-75, -33, 60, 61}, '-'},  // Shares its first two levels.
        {4, {45, 108, 41, 43}, ' '},
    };
    TLineKontekstDataBase base;
    const TRestKontekstAssocNet net(base);
    EXPECT_EQ(net.MatchClass(0, samples[0].features), std::nullopt);

    TeachBuiltInPunctuation(base, samples);
    // The comma adds four nodes, the period none, the hyphen two, because its third value is 23
    // away from the comma's, and the sample of class 4 adds four.
    EXPECT_EQ(base.graph.NodeCount(), 20 + 4 + 2 + 4);
    // The query is exactly 15 away from the comma's values on every level; with 77 the last is 16
    // away and nothing matches.
    EXPECT_EQ(net.MatchClass(0, {-90, -18, 22, 76}), kPunctComma | kPunctPeriod);
    EXPECT_EQ(net.MatchClass(0, {-90, -18, 22, 77}), std::nullopt);
    EXPECT_EQ(net.MatchClass(0, samples[2].features), kPunctHyphen);
    // A space is a known answer without flags, which differs from finding nothing.
    EXPECT_EQ(net.MatchClass(4, samples[3].features), 0u);
    EXPECT_EQ(net.MatchClass(1, samples[3].features), std::nullopt);

    const TPunctuationSample late[] = {{0, {0, 0, 0, 0}, '+'}};
    // A base that has already been taught takes no more samples, so even the exact features find
    // nothing.
    TeachBuiltInPunctuation(base, late);
    EXPECT_EQ(net.MatchClass(0, {}), std::nullopt);
}
