/*
 * Finds the slope at which a page's lines of text stand out most. BuildGrid must succeed first,
 * since scoring reads the cell counts it stores. Score projects the grid along a trial slope into
 * profile_ and measures its distance from smoothed_; a score without smoothing therefore depends
 * on an earlier trial. EstimateSlope combines a halving search, a fine scan and an even sweep over
 * these scores.
 */
#include "imaging/deskew/slope_scanner.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

/// Rows of the grid on either side of a row that its moving average covers.
constexpr int32_t kSmoothingReach = 20;

/// The search halves its interval down to this width, and then tries every fine step in what is left.
constexpr double kNarrowEnough = 0.01;
constexpr double kFineStep = 0.001;
constexpr int32_t kFineStepsExpected = 10;

/// In an interval at least this wide, every eighth cell tells enough.
constexpr double kCoarseWidth = 0.05;
constexpr int32_t kCoarseStep = 7;

/// Too small to step over a peak.
constexpr float kSweepStep = 0.004f;

float Midway(float a, float b) {
    return (a + b) * 0.5f;
}

}  // namespace

// Padded rows are whole 32-pixel words, so the columns of a 1-bit image reach into the padding:
// 100 pixels give a 16-byte stride and 129 / 32 = 4 columns. Pixel rows left over at the bottom
// are dropped.
TBMPScaner_A::TBMPScaner_A(HGLOBAL image, TCascadeProgres* progress)
    : TBMPScanDriver(image),
      progress_(progress),
      grid_(ColumnMapSize() / TEqvCellList::kCellWidth, Height() / TEqvCellList::kCellHeight),
      profile_(grid_.Rows()),
      smoothed_(grid_.Rows()) {}

bool TBMPScaner_A::BuildGrid() {
    if (grid_.Capacity() == 0 || profile_.Capacity() == 0 || smoothed_.Capacity() == 0) return false;
    constexpr int32_t kWidth = TEqvCellList::kCellWidth, kHeight = TEqvCellList::kCellHeight;
    TProgressLevel level(progress_, grid_.Rows());
    for (int32_t row = 0; row < grid_.Rows(); ++row) {
        if (level.Report(row) == Cancelled) return false;
        for (int32_t column = 0; column < grid_.Columns(); ++column) {
            const int32_t x = column * kWidth, y = row * kHeight;
            grid_.SetCell(column, row, CountBlack(x, y, x + kWidth - 1, y + kHeight - 1));
        }
    }
    return true;
}

void TBMPScaner_A::Project(float slope, bool smooth, int32_t step) {
    const int32_t columns = grid_.Columns();
    std::vector<int32_t> rise(columns);
    for (int32_t column = 0; column < columns; ++column) {
        // How far the line has climbed at this column. Slope 0.05 at column 10 gives 320 * 0.05 =
        // 16 pixels, or 2 cells, so row 9 reads the cell in row 7.
        const auto pixels = static_cast<int32_t>(column * TEqvCellList::kCellWidth * double{slope});
        rise[column] = pixels / TEqvCellList::kCellHeight;
    }
    // The sampling runs on from one row into the next.
    int32_t column = step;
    // With 10 columns and step 7, row 0 takes column 7 and leaves `column` at 15; less 10, row 1
    // starts at 5, and row 2 at 3.
    for (int32_t row = 0; row < grid_.Rows(); ++row, column -= columns) {
        int32_t sum = 0;
        for (; column < columns; column += step + 1) sum += grid_.GetCell(column, row - rise[column]);
        profile_.Ref(row) = sum;
    }
    if (smooth) Smooth();
}

void TBMPScaner_A::Smooth() {
    const int32_t* profile = profile_.Elements().data();
    for (int32_t row = 0; row < grid_.Rows(); ++row) {
        const int32_t from = std::max(row - kSmoothingReach, 0);
        // An exclusive end: a full window has 40 rows, up to row + 19. Near the edges it is cut,
        // so the sum is divided by the rows really taken.
        const int32_t to = std::min(row + kSmoothingReach, grid_.Rows());
        const int64_t sum = std::accumulate(profile + from, profile + to, int64_t{0});
        smoothed_.Ref(row) = static_cast<int32_t>(sum / (to - from));
    }
}

int32_t TBMPScaner_A::MeanDeviation() const {
    int64_t sum = 0;
    for (int32_t row = 0; row < grid_.Rows(); ++row) sum += std::abs(profile_.Ref(row) - smoothed_.Ref(row));
    return static_cast<int32_t>(sum / grid_.Rows());
}

int32_t TBMPScaner_A::Score(float slope, bool smooth, int32_t step) {
    Project(slope, smooth, step);
    return MeanDeviation();
}

float TBMPScaner_A::EstimateSlope(float low, float high) {
    int32_t total = kFineStepsExpected;
    for (float width = high - low; width >= kNarrowEnough; width /= 2) ++total;
    TProgressLevel level(progress_, total);
    const auto [from, to] = Narrow(low, high, level);
    TSample best = ScanFinely(from, to, level);

    // Halving follows the flanks of the peak. Where the peak is narrow, as on a page of columns or of small
    // print, it can lose it altogether.
    const TSample rival = Sweep(low, high);
    // Both scores come from full sampling with fresh smoothing, so they can be compared. On a tie
    // the result of the halving stands.
    if (rival.score > best.score) {
        TProgressLevel unreported(nullptr, 0);
        best = ScanFinely(rival.slope - kSweepStep, rival.slope + kSweepStep, unreported);
    }
    level.Report(total);
    return best.score > 0 ? best.slope : 0;
}

std::pair<float, float> TBMPScaner_A::Narrow(float low, float high, TProgressLevel& level) {
    bool smooth = true;
    int32_t step = kCoarseStep;
    const auto sample = [&](float slope) { return TSample{slope, Score(slope, smooth, step)}; };
    TSample a = sample(low), b = sample(high), middle = sample(Midway(low, high));
    while (b.slope - a.slope >= kNarrowEnough) {
        level.Step();
        if (b.slope - a.slope < kCoarseWidth) {
            step = 0;
            smooth = true;
        }
        const TSample left = sample(Midway(a.slope, middle.slope));
        const TSample right = sample(Midway(b.slope, middle.slope));
        // Until the interval gets narrow, later passes reuse the average that the right-hand
        // sample has just left in smoothed_.
        smooth = false;

        // Five evenly spaced slopes form three overlapping triples, and the half-width interval
        // under the best one is kept. Scores 10, 20, 30, 50, 40 give sums 60, 100 and 120, so the
        // right half stays, its midpoint already scored.
        const int32_t leftSum = a.score + left.score + middle.score;
        const int32_t middleSum = left.score + middle.score + right.score;
        const int32_t rightSum = middle.score + right.score + b.score;
        if (rightSum >= std::max(leftSum, middleSum)) {
            a = std::exchange(middle, right);
        } else if (middleSum >= leftSum) {
            a = left;
            b = right;
        } else {
            b = std::exchange(middle, left);
        }
    }
    return {a.slope, b.slope};
}

TBMPScaner_A::TSample TBMPScaner_A::ScanFinely(float low, float high, TProgressLevel& level) {
    int32_t best = -1;
    float first = low, last = high;
    for (float slope = low - kFineStep; slope <= high + kFineStep; slope += kFineStep) {
        level.Step();
        const int32_t score = Score(slope, true, 0);
        // For scores 3, 5, 5, 4 `first` ends at the first 5 and `last` at the second, and the
        // slope midway is returned. `best` must change after both tests, or a new peak would not
        // move `first`.
        if (score > best) first = slope;
        if (score >= best) last = slope;
        best = std::max(best, score);
    }
    return {Midway(first, last), best};
}

TBMPScaner_A::TSample TBMPScaner_A::Sweep(float low, float high) {
    TSample best{low, -1};
    for (float slope = low; slope <= high + kFineStep; slope += kSweepStep) {
        const int32_t score = Score(slope, true, 0);
        if (score > best.score) best = {slope, score};
    }
    return best;
}
