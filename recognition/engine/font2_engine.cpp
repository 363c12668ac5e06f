/*
 * Hands a stage to its method and holds the helpers that the steps share: they address characters
 * by inclusive indexes, leave rejected ones out, and force a word to end around brackets, quotes
 * and the like.
 */
#include "recognition/engine/font2_engine.h"

void TFont2OcrEngine::RunStage(OcrStage stage) {
    switch (stage) {
        case OcrStage::BuildUserLines: return BuildUserLines();
        case OcrStage::SplitWords: return SplitWords();
        case OcrStage::AssignLineFonts: return AssignLineFonts();
        default: return;
    }
}

std::vector<TCharItem*> TFont2OcrEngine::UsableChars(const TUserLine& line) const {
    std::vector<TCharItem*> usable;
    for (int32_t index = line.first; index <= line.last; ++index) {
        if (CharAt(index).shown != kRejectCharacter) usable.push_back(&CharAt(index));
    }
    return usable;
}

bool TFont2OcrEngine::IsWordBreakChar(char character) {
    return std::string_view("[\"();@]{}").find(character) != std::string_view::npos;
}

bool TFont2OcrEngine::IsForcedBreak(const TUserLine& line, int32_t index) const {
    // The end of the line is tested first, so the next character is looked up only within the
    // line.
    return index >= line.last || IsWordBreakChar(CharAt(index).shown) ||
           IsWordBreakChar(CharAt(index + 1).shown);
}
