/*
 * Gives the stages their shared way of walking, counting and judging the items of a line. A line
 * is first selected in an indexed list, and then read through the list's one cursor, which the
 * helpers here put back to the start. On top of that come the check of a glyph against a
 * neighbour, the measure of how much of a box was read, and the placing of characters along a
 * width.
 */
#include "recognition/engine/stage_engine.h"

#include "foundation/records/error_check.h"
#include "imaging/components/compact_streams.h"
#include "recognition/engine/ocr_data_base.h"
#include "recognition/nets/context_net.h"

namespace {

constexpr int32_t kTextPoorPercent = 20;

// Empties the cursor's walk into a vector, so that the caller can go over the items while other
// code moves the cursor.
template <class TItem>
std::vector<TItem*> TakeSelection(TandQueryDataSet<TItem>& items) {
    std::vector<TItem*> selection;
    while (TItem* item = items.Next()) selection.push_back(item);
    items.SetCursor(0);
    return selection;
}

/// The selected items that pass the test, but no more than one above `enough`.
template <class TItem, class Test>
int32_t CountSelection(TandQueryDataSet<TItem>& items, Test passes, int32_t enough = INT32_MAX) {
    int32_t count = 0;
    items.SetCursor(0);
    while (const TItem* item = items.Next()) {
        // Stopping at one above `enough` settles a "more than" question early: with `enough` 0 the
        // walk ends at the first item that passes, with a count of 1.
        if (passes(*item) && ++count > enough) break;
    }
    items.SetCursor(0);
    return count;
}

bool HasLiveObject(const TLineItem& item) {
    return item.HasLiveObject();
}

bool HasLiveCandidate(const TLineItem& item) {
    return CountCandidates(item.candidates) > 0;
}

bool IsAnyItem(const TTextItem&) {
    return true;
}

}  // namespace

bool TStageEngine::SelectLineItems(int32_t line) {
    if (lineItems_.IsIndexed()) lineItems_.SelectLine(line, 0, bound_.stream->Clip().right);
    return lineItems_.IsIndexed();
}

bool TStageEngine::SelectTextItems(int32_t line) {
    if (textItems_.IsIndexed()) textItems_.SelectLine(line, 0, bound_.stream->Clip().right);
    return textItems_.IsIndexed();
}

std::vector<TLineItem*> TStageEngine::LineItemsOf(const TLineHeader& line) {
    return SelectLineItems(line.number) ? TakeSelection(lineItems_) : std::vector<TLineItem*>();
}

std::vector<TTextItem*> TStageEngine::TextItemsOf(const TLineHeader& line) {
    return SelectTextItems(line.number) ? TakeSelection(textItems_) : std::vector<TTextItem*>();
}

int32_t TStageEngine::CountLineObjects(const TLineHeader& line, Select select) {
    // Select::Current skips both the selection and its index check, so the caller must have
    // selected this line beforehand.
    if (select == Select::Line && !SelectLineItems(line.number)) return 0;
    return CountSelection(lineItems_, HasLiveObject);
}

int32_t TStageEngine::CountLineCandidates(const TLineHeader& line, Select select) {
    if (select == Select::Line && !SelectLineItems(line.number)) return 0;
    return CountSelection(lineItems_, HasLiveCandidate);
}

int32_t TStageEngine::CountTextItems(const TLineHeader& line, Select select) {
    if (select == Select::Line && !SelectTextItems(line.number)) return 0;
    return CountSelection(textItems_, IsAnyItem);
}

bool TStageEngine::HasMoreLineObjects(const TLineHeader& line, int32_t than, Select select) {
    if (select == Select::Line && !SelectLineItems(line.number)) return false;
    return CountSelection(lineItems_, HasLiveObject, than) > than;
}

bool TStageEngine::HasMoreLineCandidates(const TLineHeader& line, int32_t than, Select select) {
    if (select == Select::Line && !SelectLineItems(line.number)) return false;
    return CountSelection(lineItems_, HasLiveCandidate, than) > than;
}

bool TStageEngine::HasMoreTextItems(const TLineHeader& line, int32_t than, Select select) {
    if (select == Select::Line && !SelectTextItems(line.number)) return false;
    return CountSelection(textItems_, IsAnyItem, than) > than;
}

bool TStageEngine::CheckRelation(const TPixelBox& referenceBox, const TClassCandidates& reference,
                                 const TPixelBox& box, TClassCandidates& candidates,
                                 WhenNoneLeft whenNoneLeft) const {
    const int32_t height = referenceBox.Height();
    // Shifts are given relative to the reference's height, which makes them independent of the
    // type size: 5 pixels at a height of 20 are 25 percent. A height below 1 gives 0 instead of a
    // division by zero.
    const auto inPercent = [height](int32_t shift) { return height < 1 ? 0 : 100 * shift / height; };
    const TClassCandidates before = candidates;
    const int32_t pairs = TLineKontekstAssocNet(bound_.bases->lineContext)
                              .CheckClasses(inPercent(box.y1 - referenceBox.y1),
                                            inPercent(box.y2 - referenceBox.y2), reference, candidates);
    // CheckClasses writes over the candidates, so only the copy taken before it can bring them
    // back. The return value still tells that no pair fitted.
    if (whenNoneLeft == WhenNoneLeft::Restore && CountCandidates(candidates) == 0) candidates = before;
    return pairs > 0;
}

void TStageEngine::NarrowCandidates(const TPixelBox& referenceBox, const TClassCandidates& reference,
                                    const TPixelBox& box, TClassCandidates& candidates) const {
    // The answer is not needed here: when nothing fits, the old candidates are back in place
    // before they are normalised.
    CheckRelation(referenceBox, reference, box, candidates, WhenNoneLeft::Restore);
    NormaliseCandidates(candidates);
}

bool TStageEngine::UpdateTextPoorFlag() {
    int64_t itemWidth = 0, recognisedWidth = 0;
    for (const TLineHeader& line : lines_.InStorageOrder()) {
        itemWidth += line.itemWidth;
        recognisedWidth += line.recognisedWidth;
    }
    // Multiplying out avoids a division by a zero width. Of an item width of 100, 19 recognised is
    // poor and 20 is not; a box without any item width is not poor.
    textPoor_ = recognisedWidth * 100 < itemWidth * kTextPoorPercent;
    return textPoor_;
}

std::vector<int32_t> TStageEngine::CharPositions(std::string_view text, const TFontMask& font, int32_t x1,
                                                 int32_t x2) {
    const std::vector<int32_t> widths = meter_.PrefixWidths(text, font);
    if (widths.empty() || widths.back() == 0) return {};
    // The scale is a whole percentage, rounded down. Prefix widths of 10 and 25 set onto 100..150
    // give 200 percent, and so the positions 100, 120 and 150.
    const int64_t percent = int64_t{x2 - x1} * 100 / widths.back();
    std::vector<int32_t> positions = {x1};
    for (const int32_t width : widths) positions.push_back(static_cast<int32_t>(width * percent / 100 + x1));
    return positions;
}

bool TStageEngine::HasLostWork() const {
    // The fonts are checked only while a list is bound.
    return lostWork_ || !AreSound(lines_, lineItems_, textItems_, charItems_, userLines_) ||
           (bound_.fonts && !AreSound(*bound_.fonts));
}

// Only the lists are emptied. A loss that a stage has noted stays on record, so it still counts
// after the next box has begun.
void TStageEngine::ClearSharedLists() {
    lines_.Clear();
    lineItems_.Clear();
    textItems_.Clear();
    charItems_.Clear();
    userLines_.Clear();
}
