// TPageAnalizator: cuts a 1-bit page into text boxes in reading order.
//
// Objects that look like characters are strung into lines, the lines are projected onto a grid of cells, and
// each connected group of marked cells is a column. Columns that belong together are joined, and every one
// that is left becomes a text box. Build one, Run it once.
#pragma once

#include "imaging/layout/page1_analizator.h"
#include "imaging/layout/page2_analizator.h"
#include "imaging/layout/page3_analizator.h"
#include "imaging/layout/page_context.h"

class TPageAnalizator final : private TLayoutWork,
                              private TPage1Analizator,
                              private TPage2Analizator,
                              private TPage3Analizator {
public:
    static constexpr int32_t kSteps = 8;

    /// Everything is borrowed; `progress` may be null. A step limit of 1 to 7 ends the run after so many
    /// steps.
    TPageAnalizator(HGLOBAL image, TPageContainer& container, const TPageContext& context,
                    TCascadeProgres* progress, int32_t stepLimit = -1);

    /// Adds the text boxes and their separators to the container. Returns the number of steps done; after a
    /// cancel the container may hold some of the boxes, in no order.
    int32_t Run();

    /// False when a list could not take a record, for want of memory or because all its blocks were in use,
    /// so that text may lie outside every box.
    bool Ok();

private:
    bool SelectLineItems(int32_t lineKey);
    int32_t LineValue(const TLineDefHeader& line) override;
    bool AskPageContext(int32_t top1, int32_t bottom1, const TClassMask& classes1, int32_t top2,
                        int32_t bottom2, TClassMask& classes2) const override;
    int32_t PageWidth() const override;
    int32_t MaxFlaggedCellsPerColumn(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const override;

    void DoStep(LayoutStep step);
    void FinishColumns();
    void ColumnToTextBox(TCollumnRect& column);
    void FindSeparators(const TCollumnRect& column, TTextBox& box);

    TPageContainer& container_;
    const TPageContext& context_;
    TCascadeProgres* progress_;
    int32_t steps_;
};
