/*
 * Straightens a page in four phases that share one progress range: erase large objects, build a
 * grid, estimate the slope, rotate. The first three work on a copy, and only the rotation touches
 * the page, so an early return leaves it unchanged.
 */
#include "imaging/deskew/deskew.h"

#include <cmath>

#include "foundation/lasting_cancel.h"
#include "imaging/deskew/bmp_backup.h"
#include "imaging/deskew/bmp_rotator.h"
#include "imaging/deskew/slope_scanner.h"

namespace {

/// An object this wide or high is no letter.
constexpr int32_t kLargeObject = 100;

constexpr float kSteepestSlope = 0.1f;

/// Where each phase ends, in tenths of the progress range.
constexpr int32_t kFilterEnd = 2, kGridEnd = 5, kSearchEnd = 8, kRotationEnd = 10;

}  // namespace

void Deskew(HGLOBAL page, float minimumSlope, TProgressCallback callback, void* user, int32_t range) {
    const TBMPBackUp backup(page);
    if (!backup.IsMono() || backup.Error() != ErrorWord::None) return;

    TLastingCancel host{callback, user};
    TCascadeProgres progress(TLastingCancel::Report, &host);
    TProgressLevel level(&progress, range);
    const auto tenths = [range](int32_t count) { return static_cast<int32_t>(int64_t{range} * count / 10); };

    level.SetSubRange(0, tenths(kFilterEnd));
    TBMPFiltr filter(backup.Copy(), &progress);
    filter.Run(kLargeObject);
    // A full list still allows an estimate; any other failure ends the work.
    if (level.IsCancelled() || (filter.IsIncomplete() && !filter.IsFull())) return;

    // Starts one past the last phase: a range of 100 gives 0 to 20, 21 to 50, 51 to 80 and 81 to
    // 100.
    level.SetSubRange(tenths(kFilterEnd) + 1, tenths(kGridEnd));
    TBMPScaner_A scanner(backup.Copy(), &progress);
    if (!scanner.BuildGrid()) return;

    level.SetSubRange(tenths(kGridEnd) + 1, tenths(kSearchEnd));
    const float slope = -scanner.EstimateSlope(-kSteepestSlope, kSteepestSlope);
    if (level.IsCancelled() || std::abs(slope) < minimumSlope) return;

    level.SetSubRange(tenths(kSearchEnd) + 1, tenths(kRotationEnd));
    // Pixels missing from an incomplete list would vanish from the page, so null makes Rotate turn
    // pixels instead.
    TBMPRotator(page, &progress).Rotate(slope, filter.IsIncomplete() ? nullptr : &filter.Objects());
}
