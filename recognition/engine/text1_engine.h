// TText1OcrEngine: the stages that read the glyphs which line building has placed, one object at a time.
//
// The compact-pattern net names each line item, the items of a line vote on their font, the corrector takes a
// second look, and what is left becomes text items.
#pragma once

#include "recognition/engine/pattern_matches.h"
#include "recognition/engine/stage_engine.h"

class TGlyphCorrector;

class TText1OcrEngine : public virtual TStageEngine {
public:
    /// The largest distance at which a pattern counts as a match.
    static constexpr int32_t kMatchThreshold = 20;

    /// Acts on CheckFonts, VoteLineFonts, CorrectItems, CollectFreeItems and CorrectLines.
    void RunStage(OcrStage stage);

    /// Sets the candidates when an object of the box in hand matches a pattern of this font class.
    bool RecogniseWithFont(const TCompactObject& object, TClassCandidates& candidates, int32_t fontClass,
                           int32_t threshold);

private:
    using TFontCounts = std::array<int32_t, kFontClasses>;

    // text1_matching.cpp
    void CheckFonts();
    void CheckLineFonts(const TLineHeader& line);
    void RecogniseItem(TLineItem& item, int32_t threshold, CaseMode caseFloor);
    bool RecogniseWithPartner(TLineItem& item, int32_t fontClass, int32_t threshold);

    // text1_font_vote.cpp
    void VoteLineFonts();
    void VoteLine(const TLineHeader& line);
    void VoteItems(const std::vector<TLineItem*>& items);
    std::optional<int32_t> PairWinner(int32_t first, const TFontCounts& votes, size_t voters) const;

    // text1_collecting.cpp
    void CorrectItems();
    void CorrectLine(TGlyphCorrector& corrector, TLineHeader& line);
    bool CorrectItem(TGlyphCorrector& corrector, TLineItem& item, TLineHeader& line);
    static bool CorrectCandidates(TGlyphCorrector& corrector, TTextItem& text, TLineItem& item);
    static bool CorrectCandidate(TGlyphCorrector& corrector, TTextItem& text, TLineItem& item, int32_t slot);
    void CollectFreeItems();
    void CollectLine(TLineHeader& line);
    void CollectItem(const TLineItem& item, TLineHeader& line);
    void CorrectLines();
    void CheckLoneLine(TGlyphCorrector& corrector, TLineHeader& line);
    void RecogniseLoneItem(TGlyphCorrector& corrector, TLineItem& item, TLineHeader& line);
    void Insert(TTextItem text, ItemType type, TCompactObject& object, TLineHeader& line);

    TPatternMatches matches_;
    /// The class that matched last, with which the next glyph is tried first.
    int32_t currentFont_ = kUnknownFont;
    /// How many glyphs each class recognised in the line that CheckFonts read last.
    TFontCounts hits_ = {};
};
