// TStageEngine: what the five stage engines have in common. It holds the lists through which the stages pass
// their work on, the text box in hand, and the services that more than one stage needs.
//
// Every stage engine derives from it virtually, so TMainOcrEngine, which is all five, has it once.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "recognition/engine/line_headers.h"
#include "recognition/engine/output_lines.h"
#include "recognition/glyphs/text_meter.h"

class TCascadeProgres;
class TPageCompactStream;
struct TOCRDataBase;

/// In the order in which they run over a text box.
enum class OcrStage : int32_t {
    BuildLines = 0,
    CheckFonts,
    VoteLineFonts,
    PropagateClasses,
    CorrectItems,
    CollectFreeItems,
    RecoverMarks,
    CorrectLines,
    RecoverInsideLines,
    VoteFonts,
    PropagateTextClasses,
    MarkGroupStarts,
    BuildUserLines,
    SplitWords,
    AssignLineFonts,
    TransferResult,
    Idle,
};

/// What the engine borrows for one text box. While a stage runs, only the progress may be null.
struct TBoundBox {
    HGLOBAL image = nullptr;
    TPageCompactStream* stream = nullptr;
    const TOCRDataBase* bases = nullptr;
    TFontList* fonts = nullptr;
    TCascadeProgres* progress = nullptr;
};

/// Whether a counting service first selects the line's items, or counts over the selection that stands.
enum class Select { Line, Current };

/// What CheckRelation leaves when no live candidate passes.
enum class WhenNoneLeft { LeaveEmpty, Restore };

class TStageEngine {
public:
    virtual ~TStageEngine() = default;

    /// Selects a line's items for the list's Next, from left to right. False when the list is not indexed.
    bool SelectLineItems(int32_t line);
    bool SelectTextItems(int32_t line);

    /// All the items that the selection above yields; none when the list is not indexed.
    std::vector<TLineItem*> LineItemsOf(const TLineHeader& line);
    std::vector<TTextItem*> TextItemsOf(const TLineHeader& line);

    /// These count the line items with a live object, those with a live candidate, and the text items. They
    /// count nothing in a list that is not indexed, and leave the selection rewound for the caller to walk.
    int32_t CountLineObjects(const TLineHeader& line, Select select = Select::Line);
    int32_t CountLineCandidates(const TLineHeader& line, Select select = Select::Line);
    int32_t CountTextItems(const TLineHeader& line, Select select = Select::Line);
    bool HasMoreLineObjects(const TLineHeader& line, int32_t than, Select select = Select::Line);
    bool HasMoreLineCandidates(const TLineHeader& line, int32_t than, Select select = Select::Line);
    bool HasMoreTextItems(const TLineHeader& line, int32_t than, Select select = Select::Line);

    /// Replaces the flags of a glyph's candidates by the classes that can stand in its rows beside some class
    /// of the reference. False when no pair of classes fits.
    bool CheckRelation(const TPixelBox& referenceBox, const TClassCandidates& reference, const TPixelBox& box,
                       TClassCandidates& candidates, WhenNoneLeft whenNoneLeft) const;

    /// Drops the candidates of a glyph that cannot stand beside the reference, unless that would drop all.
    void NarrowCandidates(const TPixelBox& referenceBox, const TClassCandidates& reference,
                          const TPixelBox& box, TClassCandidates& candidates) const;

    /// A box is text-poor when less than a fifth of the width of its line items was recognised.
    bool UpdateTextPoorFlag();
    bool IsTextPoor() const { return textPoor_; }

    /// The left edge of every character and the right end of the last, when the text is set in the font and
    /// scaled onto x1..x2. Empty when the text has no width.
    std::vector<int32_t> CharPositions(std::string_view text, const TFontMask& font, int32_t x1, int32_t x2);

    /// Sets the candidates when the object matches a pattern of this font class; else leaves them alone.
    virtual bool RecogniseObjectWithFont(const TCompactObject& object, TClassCandidates& candidates,
                                         int32_t fontClass) = 0;

protected:
    /// For a stage that lost work for want of memory in a list of its own. It makes the page fail.
    void NoteLostWork() { lostWork_ = true; }
    /// Whether that happened, in a stage's own list or in a shared one.
    bool HasLostWork() const;

    void ClearSharedLists();

    TBoundBox bound_;
    TLineHeaderList lines_;
    TLineItemList lineItems_;
    TTextItemList textItems_;
    TCharItemList charItems_;
    TUserLineList userLines_;

private:
    TTextMeter meter_;
    bool textPoor_ = false;
    bool lostWork_ = false;
};
