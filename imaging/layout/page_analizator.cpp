/*
 * Runs the layout steps in order and turns the columns that remain into text boxes. The three base
 * analyzers share one set of lines, items, columns and cells, so a step builds on what earlier
 * ones stored there. Finished columns go into the caller's container as boxes with their
 * separators; only then are rules and boxes aligned and the reading order worked out.
 */
#include "imaging/layout/page_analizator.h"

#include "foundation/records/error_check.h"
#include "imaging/layout/reading_order.h"

namespace {

/// Step s fills the progress range from entry s to entry s + 1.
constexpr int32_t kStepProgress[TPageAnalizator::kSteps + 1] = {0, 50, 80, 88, 92, 94, 95, 98, 100};

constexpr int32_t kRuleTolerance = 16;

/// With fewer lines, gaps between words may well lie under each other by chance.
constexpr int32_t kMinLinesForSeparators = 5;
/// A separator is longer than this many line pitches.
constexpr int32_t kSeparatorInPitches = 4;

}  // namespace

// TLayoutWork is the first base, so the shared lists exist before the analyzers bind references to
// them. The grid size is rounded down, which leaves out a partial cell at the right or bottom
// edge.
TPageAnalizator::TPageAnalizator(HGLOBAL image, TPageContainer& container, const TPageContext& context,
                                 TCascadeProgres* progress, int32_t stepLimit)
    : TLayoutWork(TBMPHandle(image).ColumnMapSize() / kCellSize, TBMPHandle(image).Height() / kCellSize),
      TPage1Analizator(image, *this, progress),
      TPage2Analizator(*this, progress),
      TPage3Analizator(image, *this, progress),
      container_(container),
      context_(context),
      progress_(progress),
      steps_(stepLimit >= 1 && stepLimit < kSteps ? stepLimit : kSteps) {}

int32_t TPageAnalizator::Run() {
    TProgressLevel level(progress_, kStepProgress[kSteps]);
    for (int32_t step = 0; step < steps_; ++step) {
        if (level.IsCancelled()) return step;
        level.SetSubRange(kStepProgress[step], kStepProgress[step + 1]);
        DoStep(static_cast<LayoutStep>(step));
        level.Report(kStepProgress[step + 1]);
    }
    level.Report(kStepProgress[kSteps]);
    return steps_;
}

bool TPageAnalizator::Ok() {
    return TPage1Analizator::Ok() && TPage2Analizator::Ok() && AreSound(lines, items, columns, cells) &&
           AreSound(container_.textBoxes, container_.separators);
}

void TPageAnalizator::DoStep(LayoutStep step) {
    TPage1Analizator::DoStep(step);
    TPage2Analizator::DoStep(step);
    TPage3Analizator::DoStep(step);
    if (step == LayoutStep::FinishColumns) FinishColumns();
}

int32_t TPageAnalizator::PageWidth() const {
    return Width();
}

bool TPageAnalizator::SelectLineItems(int32_t lineKey) {
    if (!items.IsIndexed()) return false;
    items.SelectLine(lineKey, 0, PageWidth());
    return true;
}

// Starts the query that MarkLine then drains with items.Next(), so no other selection may come
// between. Without an index the result is 0 and the line is skipped.
int32_t TPageAnalizator::LineValue(const TLineDefHeader& line) {
    return SelectLineItems(line.key) ? line.itemCount : 0;
}

bool TPageAnalizator::AskPageContext(int32_t top1, int32_t bottom1, const TClassMask& classes1, int32_t top2,
                                     int32_t bottom2, TClassMask& classes2) const {
    // The first glyph's height is the divisor, so it must not be zero. For glyphs at 100 to 140
    // and 110 to 150, both shifts are 10 * 100 / 40 = 25.
    const auto percent = [&](int64_t shift) { return static_cast<int32_t>(shift * 100 / (bottom1 - top1)); };
    return context_.CheckClasses(percent(top2 - top1), percent(bottom2 - bottom1), classes1, classes2) > 0;
}

int32_t TPageAnalizator::MaxFlaggedCellsPerColumn(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    int32_t most = 0;
    for (int32_t x = x1; x < x2; ++x) most = std::max(most, cells.CountLineFlags(x, y1, y2));
    return most;
}

void TPageAnalizator::FinishColumns() {
    TProgressLevel level(progress_, columns.Count());
    for (int32_t i = 0; i < columns.Count(); ++i) {
        if (level.IsCancelled()) return;
        level.Report(i);
        if (TCollumnRect& column = *columns.Get(i); column.IsLive()) ColumnToTextBox(column);
    }
    // Rules come first because one lengthened to its crossing may now span a box it fell short of,
    // and trimming asks for that. Ordering comes last, as it compares the final sides.
    container_.SnapRules(kRuleTolerance);
    container_.TrimTextBoxes(kRuleTolerance);
    container_.TrimPageBoxes(kRuleTolerance);
    OrderTextBoxes(container_);
    level.Report(columns.Count());
}

void TPageAnalizator::ColumnToTextBox(TCollumnRect& column) {
    column.Discard();
    if (TTextBox* box = container_.textBoxes.Append({column.PixelBox(), 0, -1, 0, {}}))
        FindSeparators(column, *box);
}

void TPageAnalizator::FindSeparators(const TCollumnRect& column, TTextBox& box) {
    const int32_t lineCount = MaxFlaggedCellsPerColumn(column.left, column.top, column.right, column.bottom);
    if (lineCount < kMinLinesForSeparators) return;
    // Dividing first rounds the pitch down: 65 cells and 9 lines give 6 * 4 = 24, so a gap needs
    // at least 26 cells to pass the test below.
    const int32_t minLength = column.Height() / (lineCount + 1) * kSeparatorInPitches;

    TTextSeparatorList& separators = container_.separators;
    const int32_t first = separators.Count();
    for (int32_t x = column.left; x <= column.right; ++x) {
        for (int32_t row = column.top; row < column.bottom; ++row) {
            const int32_t start = row;
            while (row < column.bottom && cells.GetCell(x, row).mark != CellMark::Line) ++row;
            if (row - 1 - start > minLength)
                separators.Append({x * kCellSize, start * kCellSize, row * kCellSize});
        }
    }
    // Boxes append to the shared list one after another, so this box's separators form one
    // unbroken run.
    if (separators.Count() == first) return;
    box.firstSeparator = first;
    box.lastSeparator = separators.Count() - 1;
}
