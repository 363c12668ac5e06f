// TText2OcrEngine: the stages that read what line building and the compact-pattern net have left over.
//
// In the gaps of a line, the punctuation net picks out the marks; everything else there, touching and broken
// letters above all, goes to the spector as one group. So does a line in which nothing was read.
#pragma once

#include "recognition/engine/stage_engine.h"
#include "recognition/tree/ocr_spector.h"

class TCompactStack;
class TGlyphCorrector;

class TText2OcrEngine : public virtual TStageEngine, private TOCRSpector {
public:
    /// Acts on RecoverMarks and RecoverInsideLines.
    void RunStage(OcrStage stage);

    /// Drops what a cancelled stage had gathered.
    void ClearPrivateLists();

private:
    /// A part of a line to be searched, and the text items that bound it; either may be null.
    struct TRegion {
        TPixelBox box;
        const TTextItem* left = nullptr;
        const TTextItem* right = nullptr;
    };

    /// An object that may be a mark, with the PunctFlag bits of the marks that it may be.
    struct TIntroductoryItem {
        TCompactObject* object;
        uint32_t flags;
    };

    // text2_engine.cpp
    /// The live objects that lie wholly inside and are more than specks.
    std::vector<TCompactObject*> ObjectsIn(const TPixelBox& box);
    void MergeMarks();
    void MergeLeftovers();
    void Merge(std::vector<TTextItem>& items);

    // text2_gaps.cpp
    void RecoverMarks();
    void SearchLine(TGlyphCorrector& corrector, TLineHeader& line);
    void SearchBefore(TGlyphCorrector& corrector, TLineHeader& line, const TTextItem& first);
    void SearchBetween(TGlyphCorrector& corrector, TLineHeader& line, const TTextItem& left,
                       const TTextItem& right);
    void SearchAfter(TGlyphCorrector& corrector, TLineHeader& line, const TTextItem& last);
    void ScanRegion(TGlyphCorrector& corrector, const TRegion& region, TLineHeader& line);
    static bool InLineBand(const TCompactObject& object, const TLineHeader& line);

    // text2_punctuation.cpp
    /// The marks that the object may be beside this neighbour, which may be null. Nothing when the net does
    /// not know such an object, and 0 when it knows that it is no mark.
    std::optional<uint32_t> MatchPunctuation(const TCompactObject& object, const TTextItem* neighbour) const;
    bool TakePunctuation(TGlyphCorrector& corrector, const TIntroductoryItem& mark, int32_t fontClass,
                         TLineHeader& line);
    bool TakeMark(TGlyphCorrector& corrector, TCompactObject& object, char tried, int32_t fontClass,
                  TLineHeader& line);

    // text2_leftovers.cpp
    void RecogniseLeftovers(const TRegion& region, std::vector<TCompactObject*> objects, TLineHeader& line);
    bool RecogniseBox(const TPixelBox& box, const TCompactStack& objects, TLineHeader& line, TFontRows fonts);
    void TakeCells(TLineHeader& line, int32_t score);
    void AddCell(TLineHeader& line, const RecognizeItem& cell, int32_t score);
    void RecoverInsideLines();
    void CheckLineInside(TLineHeader& line);
    void ScanLineBox(TLineHeader& line);
    void CollectInBox(const TPixelBox& box, TLineHeader& line);

    /// New text items wait here until their stage ends, since adding one would unindex the list being read.
    std::vector<TTextItem> marks_;
    std::vector<TTextItem> leftovers_;
};
