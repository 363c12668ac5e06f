// Searching the gaps before, between and after the text items of a line.
#include "imaging/components/compact_streams.h"
#include "recognition/engine/glyph_corrector.h"
#include "recognition/engine/stage_steps.h"
#include "recognition/engine/text2_engine.h"

namespace {

/// How far an object may stick out of its line's rows and still be read with it.
constexpr int32_t kBandSlack = 3;

/// The columns x1 to x2 of the rows in which the marks beside this item may lie.
TPixelBox BandBeside(const TTextItem& item, const TLineHeader& line, int32_t x1, int32_t x2) {
    // The band is widened by a sixth of its height on both sides: rows 100 to 130 have a margin of
    // 5 and become 95 to 135.
    const TLineBand band = GrowLineBand(line.box, &item);
    const int32_t margin = (band.bottom - band.top) / 6;
    return {x1, band.top - margin, x2, band.bottom + margin};
}

}  // namespace

void TText2OcrEngine::RecoverMarks() {
    TGlyphCorrector corrector(bound_);
    EnsureIndexed(lines_);
    EnsureIndexed(textItems_);
    // A cancelled walk leaves the gathered items in the private lists, unmerged, until
    // ClearPrivateLists drops them.
    if (WalkLines(lines_, bound_.progress, [&](TLineHeader& line) { SearchLine(corrector, line); }) ==
        Cancelled)
        return;
    MergeMarks();
    MergeLeftovers();
}

void TText2OcrEngine::SearchLine(TGlyphCorrector& corrector, TLineHeader& line) {
    const std::vector<TTextItem*> items = TextItemsOf(line);
    // Without an item there is no neighbour to measure marks against. Such lines are left to
    // RecoverInsideLines.
    if (items.empty()) return;
    SearchBefore(corrector, line, *items.front());
    for (size_t i = 1; i < items.size(); ++i) SearchBetween(corrector, line, *items[i - 1], *items[i]);
    SearchAfter(corrector, line, *items.back());
}

void TText2OcrEngine::SearchBefore(TGlyphCorrector& corrector, TLineHeader& line, const TTextItem& first) {
    const int32_t limit = LeftNeighbourLimit(lines_, bound_.stream->Clip().left, line);
    const int32_t x1 = std::max(limit, line.box.x1 - line.box.Height());
    // The region runs on to the middle of the item, because ObjectsIn takes only what lies wholly
    // inside and a mark may overhang the letter.
    ScanRegion(corrector, {BandBeside(first, line, x1, first.box.MiddleX()), nullptr, &first}, line);
}

void TText2OcrEngine::SearchBetween(TGlyphCorrector& corrector, TLineHeader& line, const TTextItem& left,
                                    const TTextItem& right) {
    const int32_t gap = right.box.x1 - left.box.x2;
    // The gap must be wider than a quarter of the lower item. With heights of 40 and 32, a gap of
    // 8 is skipped and one of 9 is searched.
    if (4 * gap <= std::min(left.box.Height(), right.box.Height())) return;
    ScanRegion(corrector, {BandBeside(left, line, left.box.MiddleX(), right.box.MiddleX()), &left, &right},
               line);
}

void TText2OcrEngine::SearchAfter(TGlyphCorrector& corrector, TLineHeader& line, const TTextItem& last) {
    const int32_t limit = RightNeighbourLimit(lines_, bound_.stream->Clip().right, line);
    // Multiplied before it is halved, to keep the odd row: a height of 31 reaches 77 columns, not
    // 62.
    const int32_t x2 = std::min(limit, line.box.x2 + line.box.Height() * 5 / 2);
    ScanRegion(corrector, {BandBeside(last, line, last.box.MiddleX(), x2), &last, nullptr}, line);
}

void TText2OcrEngine::ScanRegion(TGlyphCorrector& corrector, const TRegion& region, TLineHeader& line) {
    std::vector<TIntroductoryItem> marks;
    std::vector<TCompactObject*> group;
    for (TCompactObject* object : ObjectsIn(region.box)) {
        std::optional<uint32_t> flags = MatchPunctuation(*object, region.left);
        // The right neighbour is asked only when the left one is missing or its net does not know
        // the object. A 0 from the left is an answer and stands.
        if (!flags) flags = MatchPunctuation(*object, region.right);
        if (flags && *flags != 0) marks.push_back({object, *flags});
        // A mark joins the group too: once it is settled it is used, and counts no more.
        if (flags == 0u || InLineBand(*object, line)) group.push_back(object);
    }

    // A mark takes the font of the item to its left, and that of the right one only at the start
    // of a line.
    const TTextItem* neighbour = region.left ? region.left : region.right;
    for (const TIntroductoryItem& mark : marks) {
        if (!TakePunctuation(corrector, mark, neighbour ? neighbour->fontClass : kUnknownFont, line))
            group.push_back(mark.object);
    }
    RecogniseLeftovers(region, std::move(group), line);
}

bool TText2OcrEngine::InLineBand(const TCompactObject& object, const TLineHeader& line) {
    // Only the rows count here, as the region has already bounded the columns. A line in rows 100
    // to 140 accepts objects from 97 to 143.
    return object.top >= line.box.y1 - kBandSlack && object.bottom <= line.box.y2 + kBandSlack;
}
