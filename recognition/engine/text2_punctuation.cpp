// Telling punctuation marks by their place beside a letter. The net knows only the lowest or the first part
// of a mark; the corrector looks for the rest, and so makes ':' or '!' of a '.', and '"' of an apostrophe.
#include "recognition/engine/glyph_corrector.h"
#include "recognition/engine/ocr_data_base.h"
#include "recognition/engine/text2_engine.h"
#include "recognition/nets/punctuation_net.h"

namespace {

constexpr struct {
    PunctFlag flag;
    char tried;
} kMarksInOrder[] = {{kPunctPeriod, '.'}, {kPunctComma, ','}, {kPunctQuote, '\''}, {kPunctHyphen, '-'}};

}  // namespace

std::optional<uint32_t> TText2OcrEngine::MatchPunctuation(const TCompactObject& object,
                                                          const TTextItem* neighbour) const {
    if (!neighbour) return std::nullopt;
    const TRestKontekstAssocNet net(bound_.bases->lineContext);
    const TRestFeatures features =
        MakeRestFeatures(neighbour->box.y1, neighbour->box.y2, object.left, object.top, object.right,
                         object.bottom, object.pixelCount);
    std::optional<uint32_t> flags;
    for (int32_t shapeClass = 0; shapeClass < kShapeClasses; ++shapeClass) {
        if (!neighbour->candidates.IsLive(shapeClass)) continue;
        if (const auto leaf = net.MatchClass(shapeClass, features)) flags = flags.value_or(0) | *leaf;
    }
    return flags;
}

bool TText2OcrEngine::TakePunctuation(TGlyphCorrector& corrector, const TIntroductoryItem& mark,
                                      int32_t fontClass, TLineHeader& line) {
    if (!mark.object->IsLive()) return false;
    for (const auto& [flag, tried] : kMarksInOrder) {
        if ((mark.flags & flag) && TakeMark(corrector, *mark.object, tried, fontClass, line)) return true;
    }
    return false;
}

/// False when the corrector rejects the mark. An answer that is no mark settles it too, but makes no item.
bool TText2OcrEngine::TakeMark(TGlyphCorrector& corrector, TCompactObject& object, char tried,
                               int32_t fontClass, TLineHeader& line) {
    const TCorrection answer = corrector.Ask(fontClass, tried, BoxOf(object));
    if (answer.character == kRejectCharacter) return false;
    if (const std::optional<ItemType> type = TypeOfMark(answer.character)) {
        answer.ApplyTo(
            marks_.emplace_back(TTextItem{.line = line.number, .fontClass = fontClass, .type = *type}));
        object.state = ObjectState::Used;
        line.box.Enclose(answer.box);
        line.recognisedWidth += answer.box.Width();
    }
    return true;
}
