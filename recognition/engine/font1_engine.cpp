/*
 * Hands a stage to the method that does it; without stored lines, or for any other stage, nothing
 * happens.
 */
#include "recognition/engine/font1_engine.h"

void TFont1OcrEngine::RunStage(OcrStage stage) {
    if (lines_.StoredCount() == 0) return;
    switch (stage) {
        case OcrStage::VoteFonts: return VoteFonts();
        case OcrStage::PropagateTextClasses: return PropagateTextClasses();
        case OcrStage::MarkGroupStarts: return MarkGroupStarts();
        default: return;
    }
}
