/*
 * Draws the turned page into a white work buffer and copies it back at the end, so a cancel or a
 * refused buffer leaves the page as it was. Pixels are turned one by one, or, at a gentle slope,
 * whole objects move as far as their centres do. Objects too large for that are turned run by run.
 */
#include "imaging/deskew/bmp_rotator.h"

#include <cmath>
#include <cstdlib>

namespace {

/// From this slope on, letters moved whole would lean visibly.
constexpr double kSteepSlope = 0.02;

/// A run of at most so many pixels is never split over rows.
constexpr int32_t kShortRun = 4;

}  // namespace

bool TBMPTransformator::AllocWork() {
    if (work_.Allocate(ImageSize()) != ErrorWord::None) return false;
    std::memset(work_.Address(), kWhiteByte, ImageSize());
    return true;
}

void TBMPTransformator::CopyBack() {
    MemCopy(Bits(), work_.Address(), ImageSize());
}

void TBMPTransformator::SetWorkBlack(POINT point) {
    if (point.x < 0 || point.x >= Width() || point.y < 0 || point.y >= Height()) return;
    WorkRow(point.y)[point.x / 8] &= ~PixelMask(point.x);
}

void TBMPTransformator::DrawRun(int32_t x1, int32_t x2, int32_t y) {
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Width() - 1);
    if (x1 <= x2 && y >= 0 && y < Height()) BlackenRun(WorkRow(y), x1, x2);
}

void TBMPRotator::Rotate(double slope, const TCompactRectList* objects) {
    if (!IsMono() || !AllocWork()) return;
    const double angle = std::atan(slope);
    sine_ = std::sin(angle);
    cosine_ = std::cos(angle);
    const bool shift = objects && std::abs(slope) < kSteepSlope;
    if ((shift ? ShiftObjects(*objects) : RotatePixels()) == Continue) CopyBack();
    FreeWork();
}

// At slope 0.1 the sine is about 0.0995 and the cosine 0.995, so (100, 10), on a line falling from
// the corner, lands on (100, 0). The casts cut towards zero.
POINT TBMPRotator::RotatePoint(int32_t x, int32_t y) const {
    return {static_cast<LONG>(x * cosine_ + y * sine_), static_cast<LONG>(-x * sine_ + y * cosine_)};
}

TProgressAnswer TBMPRotator::RotatePixels() {
    const int32_t total = LastRow() + LastRow() / 100;
    TProgressLevel level(Progress(), total);
    for (int32_t y = 0; y < Height(); ++y) {
        if (level.Report(y) == Cancelled) return Cancelled;
        ForEachBlackRun(Row(y), 0, Width() - 1, [&](int32_t first, int32_t last) {
            for (int32_t x = first; x <= last; ++x) SetWorkBlack(RotatePoint(x, y));
        });
    }
    return level.Report(total);
}

TProgressAnswer TBMPRotator::ShiftObjects(const TCompactRectList& objects) {
    TProgressLevel level(Progress(), objects.Count());
    int32_t done = 0;
    for (const TABSCompactObject& object : objects) {
        if (level.Report(done++) == Cancelled) return Cancelled;
        // The runs of a merged record hang on its survivor's chain as well and would be drawn
        // twice.
        if (object.IsLive()) ShiftObject(object);
    }
    return level.Report(done);
}

void TBMPRotator::ShiftObject(const TABSCompactObject& object) {
    if (IsDistorted(object)) {
        for (const TSegment& run : object.Runs()) RotateRun(run.x, run.x + run.length - 1, run.y);
        return;
    }
    const int32_t x = (object.left + object.right) / 2, y = (object.top + object.bottom) / 2;
    const POINT moved = RotatePoint(x, y);
    // At slope 0.01 a centre at (1000, 500) goes to (1004, 489), so every run moves 4 right and 11
    // up.
    const int32_t dx = moved.x - x, dy = moved.y - y;
    for (const TSegment& run : object.Runs()) DrawRun(run.x + dx, run.x + run.length - 1 + dx, run.y + dy);
}

bool TBMPRotator::IsDistorted(const TABSCompactObject& object) const {
    const auto [topLeft, topRight] = RotateRunEnds(object.left, object.right, object.top);
    const auto [bottomLeft, bottomRight] = RotateRunEnds(object.left, object.right, object.bottom);
    // Cutting off fractions can alone put two nearly level corners one pixel apart, so a
    // difference of 1 does not count.
    return std::abs(topLeft.x - bottomLeft.x) > 1 || std::abs(topRight.x - bottomRight.x) > 1 ||
           std::abs(topLeft.y - topRight.y) > 1 || std::abs(bottomLeft.y - bottomRight.y) > 1;
}

std::pair<POINT, POINT> TBMPRotator::RotateRunEnds(int32_t x1, int32_t x2, int32_t y) const {
    return {RotatePoint(x1, y), RotatePoint(x2, y)};
}

// Halves the run until both ends of a piece fall on one row or the piece is short. At slope 0.01,
// 0 to 100 on row 50 has its ends on rows 49 and 48; 0 to 50 is then drawn whole and the rest
// split again. The halves share the middle pixel, which leaves no gap.
void TBMPRotator::RotateRun(int32_t x1, int32_t x2, int32_t y) {
    const auto [first, last] = RotateRunEnds(x1, x2, y);
    if (x2 - x1 < kShortRun || first.y == last.y) return DrawRun(first.x, last.x, last.y);
    const int32_t middle = (x1 + x2) / 2;
    RotateRun(x1, middle, y);
    RotateRun(middle, x2, y);
}
