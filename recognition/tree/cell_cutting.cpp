// The three cutting passes of TLineSpector.
//
// Each loop judges a column one step after it has measured it. The cells therefore sit a column to the right
// of their strokes, and the tree is trained on exactly these cells.
#include "recognition/tree/line_spector.h"

namespace {

/// A stem or a solid column must be longer than this.
constexpr int32_t kShortStroke = 10;
/// A solid column has more than this percentage of ink between its ends.
constexpr int32_t kSolidPercent = 60;
constexpr int32_t kMinStemColumns = 2;
constexpr int32_t kMinMultiRunColumns = 3;
constexpr int32_t kMaxRuns = 4;

int16_t Narrow(int32_t coordinate) {
    return static_cast<int16_t>(coordinate);
}

}  // namespace

void TLineSpector::CutCellsKind3() {
    const int32_t width = picture_->Width(), half = refHeight_ / 2;
    for (int32_t x = 0; x < width;) {
        // A stem never begins before a closed column, so the dear search for its stroke is spared.
        if (!IsColumnFree(++x)) continue;
        TSlantStroke current = picture_->BestSlantStroke(x - 1, 0), best = current;
        int32_t count = 0;
        while (x < width && IsColumnFree(x) && 5 * current.Length() > 4 * best.Length() &&
               current.Length() > half) {
            if (current.Length() >= best.Length()) ++count;
            if (current.Length() > best.Length()) best = current;
            current = picture_->BestSlantStroke(x++, 0);
        }
        if (count >= kMinStemColumns && IsColumnFree((best.x + best.footX) / 2) &&
            best.Length() > kShortStroke)
            RecogniseCellKind3(best);
    }
}

void TLineSpector::CutCellsKind4() {
    const int32_t width = picture_->Width(), half = refHeight_ / 2;
    int32_t top = 0, bottom = 0;
    for (int32_t x = 0; x < width;) {
        const int32_t start = ++x;
        int32_t ink = segments_->ColumnInk(x, top, bottom);
        int32_t bestInk = 0, bestTop = 0, bestBottom = 0;
        while (x < width && ink > half && ink * 100 / (bottom - top) > kSolidPercent && IsColumnFree(x)) {
            if (ink > bestInk) {
                bestInk = ink;
                bestTop = top;
                bestBottom = bottom;
            }
            ink = segments_->ColumnInk(x++, top, bottom);
        }
        if (bestBottom - bestTop > kShortStroke)
            RecogniseCellKind4({Narrow((start + x - 1) / 2), Narrow(bestTop), Narrow(bestBottom)});
    }
}

void TLineSpector::CutCellsKind10x() {
    const int32_t width = picture_->Width(), quarter = refHeight_ / 4;
    int32_t top = 0, bottom = 0;
    for (int32_t x = 0; x < width;) {
        const int32_t start = x;
        // Connected columns have equally many runs, so this holds for the whole cell.
        const int32_t runs = segments_->ColumnSpan(x++, top, bottom);
        int32_t minTop = top, maxBottom = bottom;
        while (x < width && bottom - top > quarter && runs > 1 && segments_->ColumnsConnected(x - 1, x) &&
               IsColumnFree(x)) {
            minTop = std::min(minTop, top);
            maxBottom = std::max(maxBottom, bottom);
            segments_->ColumnSpan(x++, top, bottom);
        }
        if (x - start >= kMinMultiRunColumns && runs <= kMaxRuns)
            RecogniseCellKind10x(
                {Narrow(start), Narrow(x - 1), Narrow(minTop), Narrow(maxBottom), Narrow(runs)});
    }
}
