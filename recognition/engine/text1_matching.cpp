// Naming glyphs with the compact-pattern net.
#include "imaging/components/compact_object.h"
#include "recognition/engine/ocr_data_base.h"
#include "recognition/engine/stage_steps.h"
#include "recognition/engine/text1_engine.h"
#include "recognition/glyphs/character_traits.h"

namespace {

/// Wider than this, a component is several touching letters and is left to the spector.
constexpr double kMaxGlyphAspect = 2.3;

// The stricter of the two modes wins. A matched '2' is ambiguous and gives WithVariants, but under
// a floor of CapitalOnly only the '2' itself stays. A floor of AsRead leaves the choice to the
// character and its font class.
TClassCandidates CandidatesOf(const TCompactMatch& match, CaseMode caseFloor = CaseMode::AsRead) {
    const CaseMode mode = std::max(CaseModeOf(IsCaseAmbiguous(match.character, match.variant)), caseFloor);
    TClassCandidates candidates;
    SetClassCandidates(candidates, match.character, mode, match.hint != 0, match.variant);
    return candidates;
}

}  // namespace

void TText1OcrEngine::CheckFonts() {
    matches_.Forget();
    currentFont_ = kUnknownFont;
    EnsureIndexed(lineItems_);
    WalkLines(lines_, bound_.progress, [this](const TLineHeader& line) { CheckLineFonts(line); });
}

void TText1OcrEngine::CheckLineFonts(const TLineHeader& line) {
    if (!HasMoreLineObjects(line, 1)) return;
    // The counts belong to one line, so they start again from zero before its first item is read.
    hits_ = {};
    for (TLineItem* item : LineItemsOf(line)) {
        RecogniseItem(*item, kMatchThreshold, CaseMode::AsRead);
        if (IsTrainedFont(item->fontClass)) ++hits_[item->fontClass];
    }
}

// Tries the font of the last match first and the other fonts only when that is too far off. Each
// success sets currentFont_ for the next item, so the order of the calls affects the result. On
// failure the item ends without candidates, but its fontClass stays as it was.
void TText1OcrEngine::RecogniseItem(TLineItem& item, int32_t threshold, CaseMode caseFloor) {
    item.candidates = {};
    // At a height of 10, a width of 22 is still read and one of 24 is not.
    if (!item.object || item.object->Width() > item.object->Height() * kMaxGlyphAspect) return;

    const TCompactAssocDataBase& patterns = bound_.bases->compactPatterns;
    TCompactMatch match = matches_.InFont(patterns, *item.object, currentFont_);
    if (match.distance > threshold) match = matches_.InAnyFont(patterns, *item.object);
    if (match.distance > threshold) return;

    item.candidates = CandidatesOf(match, caseFloor);
    item.fontClass = currentFont_ = match.variant;
}

// Replaces the item's reading only if the other font also knows the glyph. On false the item keeps
// its candidates and font, though currentFont_ may already have moved to fontClass.
bool TText1OcrEngine::RecogniseWithPartner(TLineItem& item, int32_t fontClass, int32_t threshold) {
    if (!item.object || item.fontClass == fontClass) return false;
    currentFont_ = fontClass;
    const TCompactMatch match = matches_.InFont(bound_.bases->compactPatterns, *item.object, fontClass);
    // Marks and brackets look alike in all faces, so they are no evidence for one.
    if (match.distance > threshold || CharToleranceClass(match.character) == 0) return false;

    item.candidates = CandidatesOf(match);
    item.fontClass = fontClass;
    return true;
}

// Reads an object in one font only, without falling back on the others. On false the caller's
// candidates are untouched.
bool TText1OcrEngine::RecogniseWithFont(const TCompactObject& object, TClassCandidates& candidates,
                                        int32_t fontClass, int32_t threshold) {
    currentFont_ = fontClass;
    const TCompactMatch match = matches_.InFont(bound_.bases->compactPatterns, object, fontClass);
    if (match.distance > threshold) return false;
    candidates = CandidatesOf(match);
    return true;
}
