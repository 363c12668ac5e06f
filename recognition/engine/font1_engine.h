// TFont1OcrEngine: the stages that settle the font class and the shape class of every text item, and mark
// where one run of a font ends and the next begins.
#pragma once

#include <span>

#include "recognition/engine/stage_engine.h"

class TFont1OcrEngine : public virtual TStageEngine {
public:
    /// Acts on VoteFonts, PropagateTextClasses and MarkGroupStarts.
    void RunStage(OcrStage stage);

private:
    /// Text items of one line, from left to right.
    using TItems = std::vector<TTextItem*>;

    struct TFontVote {
        int32_t fontClass;
        size_t votes;
    };

    // font1_vote.cpp
    void VoteFonts();
    void VoteLineFont(TLineHeader& line, bool textPoor);
    static void ClearLineFonts(const TItems& items);
    /// The trained class that most of the items have, the lower on a tie. Nothing when they all agree.
    static std::optional<TFontVote> CountFontVotes(std::span<TTextItem* const> items);
    void VoteLine(const TItems& items);
    static bool IsFontGroupBreak(const TTextItem& a, const TTextItem& b);
    void VoteGroup(const TItems& items, size_t first, size_t last, int32_t lineClass);
    static bool AcceptFontChange(TTextItem& item, int32_t fontClass);

    // font1_shape_classes.cpp
    void PropagateTextClasses();
    void PropagateLineClasses(const TLineHeader& line);
    void PropagateClasses(const TItems& items);
    void NarrowFromNeighbours(const TItems& items, size_t position, size_t last);
    void NarrowByNeighbour(const TTextItem& known, TTextItem& target);

    // font1_groups.cpp
    void MarkGroupStarts();
    void MarkLineGroups(const TLineHeader& line);
    void MarkGroups(const TItems& items);
    bool IsRelationBreak(const TTextItem& a, const TTextItem& b) const;
};
