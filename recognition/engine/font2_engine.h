// TFont2OcrEngine: the stages that make output lines and characters of the text items, fit a font to each
// line, choose between look-alike characters, and place the characters as that font would.
#pragma once

#include "recognition/engine/stage_engine.h"

class TFont2OcrEngine : public virtual TStageEngine {
public:
    /// Acts on BuildUserLines, SplitWords and AssignLineFonts.
    void RunStage(OcrStage stage);

private:
    /// Indexes of output characters, both included.
    struct TWord {
        int32_t first, last;
        int32_t Length() const { return last - first + 1; }
    };

    // font2_engine.cpp
    TCharItem& CharAt(int32_t index) const { return *charItems_.Stored(index); }
    /// The characters of the line but for those that were rejected as not fitting it.
    std::vector<TCharItem*> UsableChars(const TUserLine& line) const;
    /// Cuts the line after every character for whose index `isGap` holds.
    template <class GapTest>
    static std::vector<TWord> WordsOf(const TUserLine& line, const GapTest& isGap);
    static bool IsWordBreakChar(char character);
    /// Whether a word ends after this character however near the next one stands.
    bool IsForcedBreak(const TUserLine& line, int32_t index) const;

    // font2_user_lines.cpp
    void BuildUserLines();
    void BuildLineUserLines(const TLineHeader& line);
    void SplitTextGroups(const std::vector<TTextItem*>& items);
    void MakeUserLine(const std::vector<TTextItem*>& items, size_t first, size_t last);

    // font2_fitting.cpp
    void FitUserLine(TUserLine& line);
    bool MeasureLine(TUserLine& line);
    void ComputeLineSize(TUserLine& line);
    void ComputeLineOrigin(TUserLine& line);
    void MarkSizeOutliers(const TUserLine& line);
    bool FitChars(const TUserLine& line);
    static int32_t CharFitError(const TUserLine& line, TCharItem& item);
    static void RefitCharWidth(const TUserLine& line, TCharItem& item);

    // font2_words.cpp
    void SplitWords();
    void SplitLineWords(const TUserLine& line);
    bool IsWordGap(const TUserLine& line, int32_t index, float ratio) const;
    void FixDigitsAndLetters(const TUserLine& line, TWord word);
    bool IsNumericWord(const TUserLine& line, TWord word) const;
    void ToDigits(const TUserLine& line, TWord word);
    void ToLetters(const TUserLine& line, TWord word);

    // font2_placing.cpp
    void AssignLineFonts();
    void MatchFont(TUserLine& line);
    void PlaceChars(const TUserLine& line);
    bool IsCharGap(const TUserLine& line, int32_t index) const;
    void PositionWord(const TUserLine& line, TWord word);
};

template <class GapTest>
std::vector<TFont2OcrEngine::TWord> TFont2OcrEngine::WordsOf(const TUserLine& line, const GapTest& isGap) {
    std::vector<TWord> words;
    for (int32_t first = line.first, last = first; last <= line.last; first = ++last) {
        while (last < line.last && !isGap(last)) ++last;
        words.push_back({first, last});
    }
    return words;
}
