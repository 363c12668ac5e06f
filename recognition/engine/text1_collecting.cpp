// Turning recognised line items into text items: first those that the corrector changes, then the others, and
// last the glyphs that stand alone in their line.
#include "imaging/components/compact_object.h"
#include "recognition/engine/glyph_corrector.h"
#include "recognition/engine/stage_steps.h"
#include "recognition/engine/text1_engine.h"
#include "recognition/glyphs/character_traits.h"

namespace {

/// No neighbour confirms a lone glyph, so it must match more closely.
constexpr int32_t kLoneMatchThreshold = 15;

// The object must not be null, since the box is taken from it; callers test for that first.
TTextItem TextItemOf(const TLineItem& item) {
    return {.line = item.line,
            .object = item.object,
            .candidates = item.candidates,
            .fontClass = item.fontClass,
            .box = BoxOf(*item.object)};
}

bool IsCollectable(const TLineItem& item) {
    return item.HasLiveObject() && CountCandidates(item.candidates) > 0;
}

}  // namespace

void TText1OcrEngine::CorrectItems() {
    TGlyphCorrector corrector(bound_);
    EnsureIndexed(lineItems_);
    WalkLines(lines_, bound_.progress, [&](TLineHeader& line) { CorrectLine(corrector, line); });
}

void TText1OcrEngine::CorrectLine(TGlyphCorrector& corrector, TLineHeader& line) {
    // The items are gathered before the corrector runs, so candidates that it removes do not
    // disturb the walk.
    for (TLineItem* item : WithLiveCandidate(LineItemsOf(line))) CorrectItem(corrector, *item, line);
}

bool TText1OcrEngine::CorrectItem(TGlyphCorrector& corrector, TLineItem& item, TLineHeader& line) {
    if (!item.object) return false;
    TTextItem text = TextItemOf(item);
    if (!CorrectCandidates(corrector, text, item)) return false;
    Insert(text, ItemType::Corrected, *item.object, line);
    // The line's box grows by the box of the text item as it stands after the correction.
    line.box.Enclose(text.box);
    return true;
}

// The first slot whose answer changes the glyph decides, and later slots are not asked. A rejected
// slot does not end the search.
bool TText1OcrEngine::CorrectCandidates(TGlyphCorrector& corrector, TTextItem& text, TLineItem& item) {
    for (int32_t slot = 0; slot < kShapeClasses; ++slot) {
        if (text.candidates.IsLive(slot) && CorrectCandidate(corrector, text, item, slot)) return true;
    }
    return false;
}

bool TText1OcrEngine::CorrectCandidate(TGlyphCorrector& corrector, TTextItem& text, TLineItem& item,
                                       int32_t slot) {
    const TCorrection answer = corrector.Ask(text.fontClass, text.candidates.chars[slot], text.box);
    if (!answer.changed) return false;
    if (answer.character == kRejectCharacter) {
        // The removal is made in the line item, not in the text item being tried, so that
        // CollectFreeItems will not see the rejected class. An item that loses all its candidates
        // this way is not collected at all.
        item.candidates.Remove(slot);
        return false;
    }
    answer.ApplyTo(text);
    return true;
}

void TText1OcrEngine::CollectFreeItems() {
    EnsureIndexed(lineItems_);
    for (TLineHeader& line : lines_.InStorageOrder()) CollectLine(line);
}

void TText1OcrEngine::CollectLine(TLineHeader& line) {
    for (const TLineItem* item : LineItemsOf(line)) CollectItem(*item, line);
}

// Items that CorrectItems has turned into text have had their object marked as used by Insert, and
// so this stage has to run after it.
void TText1OcrEngine::CollectItem(const TLineItem& item, TLineHeader& line) {
    if (IsCollectable(item)) Insert(TextItemOf(item), ItemType::Matched, *item.object, line);
}

// The line items stay: by them the next stage finds the lines in which nothing was read.
void TText1OcrEngine::CorrectLines() {
    TGlyphCorrector corrector(bound_);
    EnsureIndexed(lineItems_);
    for (TLineHeader& line : lines_.InStorageOrder()) CheckLoneLine(corrector, line);
}

void TText1OcrEngine::CheckLoneLine(TGlyphCorrector& corrector, TLineHeader& line) {
    // Only a line with no live candidate and exactly one live object qualifies. The counts select
    // the line anew, and `last` may be null.
    if (!HasMoreLineCandidates(line, 0) && CountLineObjects(line) == 1 && line.last)
        RecogniseLoneItem(corrector, *line.last, line);
}

void TText1OcrEngine::RecogniseLoneItem(TGlyphCorrector& corrector, TLineItem& item, TLineHeader& line) {
    // Without this the glyph would be tried first in the font of some earlier line, which says
    // nothing about this one.
    currentFont_ = kUnknownFont;
    RecogniseItem(item, kLoneMatchThreshold, CaseMode::CapitalOnly);
    // Alone in its line, a glyph is accepted only if its first candidate is a plain capital or a
    // digit.
    if (!IsCollectable(item) || !IsPlainCapitalOrDigit(FirstCandidate(item.candidates))) return;

    const TTextItem uncorrected = TextItemOf(item);
    // CorrectItem also returns false when it has rejected candidates, so the item is tested again:
    // if none is left, nothing is inserted.
    if (!CorrectItem(corrector, item, line) && IsCollectable(item))
        Insert(uncorrected, ItemType::Matched, *item.object, line);
}

// Every text item of these stages enters here, which keeps three things in step: the list, the
// recognised width from which UpdateTextPoorFlag judges the box, and the object's state. The width
// is that of the text item's box, after any correction.
void TText1OcrEngine::Insert(TTextItem text, ItemType type, TCompactObject& object, TLineHeader& line) {
    text.type = type;
    textItems_.Append(text);
    line.recognisedWidth += text.box.Width();
    object.state = ObjectState::Used;
}
