#include "recognition/engine/glyph_corrector.h"

#include "imaging/components/compact_streams.h"
#include "recognition/engine/ocr_data_base.h"

void TCorrection::ApplyTo(TTextItem& item) const {
    SetClassCandidates(item.candidates, character, CaseMode::AsRead, false, kNoFont);
    item.object = nullptr;
    item.box = box;
}

TGlyphCorrector::TGlyphCorrector(const TBoundBox& bound)
    : corrector_(bound.bases->corrector, bound.image), objects_(*bound.stream) {}

TCorrection TGlyphCorrector::Ask(int32_t fontClass, char character, const TPixelBox& box) {
    TGlyphFrame frame = TGlyphFrame::FromEdges(box.x1, box.x2, box.y1, box.y2);
    const char answer = corrector_.Correct(fontClass, character, frame, objects_);
    return {answer, {frame.left, frame.top, frame.right, frame.bottom}, answer != character};
}
