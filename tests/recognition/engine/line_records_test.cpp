/*
 * Exercises the records that carry a line from its glyphs to the output, using hand-made values
 * instead of a page. Glyph and line lists are filled by appending and then reindexed, since
 * selections and neighbour searches work on the index. The remaining tests check plain
 * calculations: how far a line's band grows, where a character's cell is placed, and when two
 * sizes count as one font.
 */
#include <gtest/gtest.h>

#include "imaging/components/compact_object.h"
#include "recognition/engine/line_headers.h"
#include "recognition/engine/output_lines.h"

namespace {

// Serves both list types, so that one table of cases can check them alike. The font class is used
// as a tag that tells the records apart, and Next ends the walk with null.
template <class TList>
std::vector<int32_t> SelectedTags(TList& items, int32_t line, int32_t xLow, int32_t xHigh) {
    items.SelectLine(line, xLow, xHigh);
    std::vector<int32_t> tags;
    while (const auto* item = items.Next()) tags.push_back(item->fontClass);
    return tags;
}

TEST(GlyphItems, AreSelectedByLineAndMiddle) {
    const struct {
        int32_t line, x1, x2;
    } glyphs[] = {{1, 40, 50}, {0, 10, 20}, {1, 10, 21}, {3, 10, 20}, {1, 0, 60}};
    // Line items keep pointers into this array, so it has to outlive their list.
    TCompactObject objects[std::size(glyphs)] = {};
    TLineItemList lineItems;
    TTextItemList textItems;
    for (int32_t tag = 0; const auto& glyph : glyphs) {
        objects[tag].left = glyph.x1;
        objects[tag].right = glyph.x2;
        lineItems.Append({.line = glyph.line, .object = &objects[tag], .fontClass = tag});
        textItems.Append({.line = glyph.line, .fontClass = tag, .box = BoxOf(objects[tag])});
        ++tag;
    }
    lineItems.Reindex();
    textItems.Reindex();

    const struct {
        int32_t line, xLow, xHigh;
        std::vector<int32_t> tags;
    } cases[] = {{1, 0, 99, {2, 4, 0}}, {1, 15, 15, {2}}, {1, 16, 44, {4}}, {2, 0, 99, {}},
                 {4, 0, 99, {}},        {0, 0, 14, {}},   {0, 0, 99, {1}}};
    for (const auto& c : cases) {
        EXPECT_EQ(SelectedTags(lineItems, c.line, c.xLow, c.xHigh), c.tags) << "case " << &c - cases;
        EXPECT_EQ(SelectedTags(textItems, c.line, c.xLow, c.xHigh), c.tags) << "case " << &c - cases;
    }
}

TEST(LineHeaders, KnowTheirReadingOrderAndTheirNeighbours) {
    TLineHeaderList lines;
    const TLineHeader& below = *lines.Append({.box = {210, 60, 250, 90}});
    const TLineHeader& right = *lines.Append({.box = {260, 8, 400, 38}});
    TLineHeader& left = *lines.Append({.box = {100, 10, 200, 40}});
    EXPECT_EQ(RightNeighbourLimit(lines, 1000, left), 1000) << "not indexed";

    lines.Reindex();
    // The left line comes first although its top is two rows lower, because the two overlap in
    // height and so count as one row.
    EXPECT_EQ((std::array<const TLineHeader*, 3>{lines.Get(0), lines.Get(1), lines.Get(2)}),
              (std::array<const TLineHeader*, 3>{&left, &right, &below}));
    // The line below starts nearer, at 210, but shares no rows with this one and is passed over.
    EXPECT_EQ(RightNeighbourLimit(lines, 1000, left), 260);
    EXPECT_EQ(RightNeighbourLimit(lines, 1000, below), 1000);
    EXPECT_EQ(LeftNeighbourLimit(lines, 5, right), 200);
    EXPECT_EQ(LeftNeighbourLimit(lines, 5, below), 5);

    left.closed = true;
    left.closeX = 230;
    EXPECT_EQ(RightNeighbourLimit(lines, 1000, left), 230);
    // A closing edge inside the line itself is not followed: the limit stops at the line's own
    // right edge, 200.
    left.closeX = 150;
    EXPECT_EQ(RightNeighbourLimit(lines, 1000, left), 200);
}

TEST(LineHeaders, TheBandReachesWhereTheNeighboursOfEachClassCan) {
    // The item is 21 high. In slots 0 and 1 the top rises by the full height, 100 - 21 = 79, and
    // in slots 2 and 3 by half, 100 - 10 = 90. In slots 0, 2 and 4 the bottom falls by half, 121 +
    // 10 = 131. Elsewhere the line's own 105 or 115 stays, even where the item reaches beyond it.
    const TLineBand expected[kShapeClasses] = {{79, 131}, {79, 115}, {90, 131}, {90, 115}, {105, 131}};
    for (int32_t slot = 0; slot < kShapeClasses; ++slot) {
        TTextItem item = {.candidates = TClassCandidates::Open(), .box = {0, 100, 10, 121}};
        item.candidates.Put(slot, 'x');
        EXPECT_EQ(GrowLineBand({0, 105, 50, 115}, &item), expected[slot]) << slot;
    }
}

TEST(OutputLines, ACharacterIsPlacedByItsType) {
    TTextItem item = {.fontClass = 0, .box = {100, 200, 124, 224}, .slant = 25, .type = ItemType::Matched};
    EXPECT_TRUE(IsUnresolvedGlyph(item));
    item.candidates.Put(0, 'x');
    EXPECT_EQ(MakeCharItem(item).shown, 'x');
    EXPECT_EQ(MakeCharItem(item).placement, (TFontPlacement{60, 19, 100, 176}));

    item.type = ItemType::Spected;
    // For this type the first placement has no width, and its origin lies 6 further left than
    // above.
    EXPECT_EQ(MakeCharItem(item).firstPlacement, (TFontPlacement{60, 0, 94, 176}));

    item.type = ItemType::Comma;
    item.candidates = {};
    EXPECT_FALSE(IsUnresolvedGlyph(item));
    EXPECT_EQ(MakeCharItem(item).shown, ',');
    // A mark gets no cell size, just the corner of its box.
    EXPECT_EQ(MakeCharItem(item).placement, (TFontPlacement{0, 0, 100, 200}));
}

TEST(OutputLines, AnOriginMovesToKeepItsGlyphCentred) {
    const struct {
        int32_t ownWidth, height, width, originX;
    } cases[] = {{20, 40, 20, 100}, {20, 60, 30, 93}, {20, 40, 30, 93}, {20, 20, 20, 107}, {0, 60, 30, 100}};
    for (const auto& c : cases) {
        TCharItem item = {.box = {104, 0, 124, 30}, .placement = {40, c.ownWidth, 100, 0}};
        RescaleOrigin(item, c.height, c.width);
        EXPECT_EQ(item.placement.originX, c.originX) << "case " << &c - cases;
    }
}

TEST(OutputLines, NearSizesOfOneClassShareAFont) {
    const TUserLine line = {.font = {0, 40, 20}}, lineWithoutFont = {.font = {kNoFont, 40, 20}};
    EXPECT_TRUE(IsSameSizeClass(line, {0, 45, 23}));
    EXPECT_FALSE(IsSameSizeClass(line, {0, 46, 20}));
    // The allowance is not symmetric: 5 more in height passes, 5 less does not.
    EXPECT_FALSE(IsSameSizeClass(line, {0, 35, 20}));
    EXPECT_FALSE(IsSameSizeClass(line, {0, 40, 24}));
    EXPECT_FALSE(IsSameSizeClass(line, {1, 40, 20}));
    EXPECT_TRUE(IsSameSizeClass(lineWithoutFont, {kNoFont, 51, 27}));
}

}  // namespace
