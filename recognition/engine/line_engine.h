// TLineOcrEngine: strings the objects of a text box into lines, and later, once they have characters, lets
// the glyphs whose shape class is certain settle that of their neighbours.
#pragma once

#include "recognition/engine/stage_engine.h"

class TGlyphCorrector;

class TLineOcrEngine : public virtual TStageEngine {
public:
    void RunStage(OcrStage stage);

    /// Visits the objects from left to right. A cancel leaves the line items unindexed.
    void BuildLines();
    void PropagateClasses();

    /// Whether a live object is large enough for a glyph, and black in at least 1 / sparseness of its box.
    static bool IsPlausibleGlyph(const TCompactObject& object, int32_t sparseness);

private:
    /// Appends the object to the nearest line that it continues; failing that, it may start one.
    void PlaceObject(TCompactObject& object, TGlyphCorrector& corrector);
    /// The classes that the object can have as the line's next glyph; nothing when it cannot be that.
    std::optional<TClassCandidates> FitsLine(const TLineHeader& line, const TCompactObject& object) const;
    bool CheckItem(const TLineItem& item, const TCompactObject& object, TClassCandidates& classes) const;
    static bool IsCrossed(const TLineHeader& line, const TCompactObject& object);
    void StartLine(TCompactObject& object, TGlyphCorrector& corrector);
    void AppendItem(TLineHeader& line, TCompactObject& object, const TClassCandidates& candidates);

    void NarrowLine(const TLineHeader& line);
    void NarrowItems(const std::vector<TLineItem*>& items);
    void NarrowPair(TLineItem& known, TLineItem& target);
};
