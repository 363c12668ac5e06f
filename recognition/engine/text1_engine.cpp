/*
 * Passes control to the method of each stage that this engine handles; other stages, and boxes
 * without lines, fall through without any work.
 */
#include "recognition/engine/text1_engine.h"

void TText1OcrEngine::RunStage(OcrStage stage) {
    if (lines_.StoredCount() == 0) return;
    switch (stage) {
        case OcrStage::CheckFonts: return CheckFonts();
        case OcrStage::VoteLineFonts: return VoteLineFonts();
        case OcrStage::CorrectItems: return CorrectItems();
        case OcrStage::CollectFreeItems: return CollectFreeItems();
        case OcrStage::CorrectLines: return CorrectLines();
        default: return;
    }
}
