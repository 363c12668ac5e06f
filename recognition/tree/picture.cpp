/*
 * Paints runs of ink and measures them along straight lines: the changes between ink and paper on
 * a probe, and the reach of a slanted stroke. Every read goes through IsSet, which takes places
 * outside the picture for paper, so the loops may step over the edge. The slant search traces one
 * stroke repeatedly and compares the lengths.
 */
#include "recognition/tree/picture.h"

#include "imaging/components/compact_object.h"

namespace {

/// Cells hold their coordinates in 16 bits.
constexpr int64_t kMaxSide = INT16_MAX;

constexpr int32_t kLeastSlant = 20;
constexpr int32_t kGreatestSlant = 100;
constexpr int32_t kSlantPrecision = 10;

// The sides come as 64-bit differences, so far corners cannot overflow; the largest product, 32767
// * 32767, fits in 32 bits.
int64_t PixelCount(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide ? width * height : 0;
}

bool IsKnown(Orientation orientation) {
    return orientation == Orientation::Vertical || orientation == Orientation::Horizontal;
}

}  // namespace

TBPicture::TBPicture(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    : TDataArray(PixelCount(int64_t{x2} - x1, int64_t{y2} - y1)) {
    // Width and height stay 0 then, and Contains refuses every pixel.
    if (Capacity() == 0) return;
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void TBPicture::PaintObject(const TCompactObject* object, int32_t dx, int32_t dy) {
    if (!object) return;
    for (const TSegment& run : object->Runs()) {
        for (int32_t x = run.x; x < run.x + run.length; ++x) SetPixel(x - dx, run.y - dy, 1);
    }
}

void TBPicture::CountTransitions(TTopProfile& probe) const {
    if (!IsKnown(probe.segment.orientation)) return;
    const TFrameSegment segment = probe.segment;
    const bool vertical = segment.orientation == Orientation::Vertical;
    const auto inkAt = [&](int32_t i) {
        return vertical ? IsSet(segment.position, i) : IsSet(i, segment.position);
    };

    // Nothing changes beyond the first pixel of paper around the picture.
    const int32_t low = std::max<int32_t>(std::min(segment.from, segment.to), -1);
    const int32_t high = std::min<int32_t>(std::max(segment.from, segment.to), vertical ? height_ : width_);
    int32_t transitions = 0;
    // With ink at 0 to 2 alone, a run from -5 to 9 is cut to start at -1 and gives 2: paper to ink
    // at the edge, ink to paper after 2.
    for (int32_t i = low; i < high; ++i) transitions += inkAt(i) != inkAt(i + 1);
    probe.firstValue = inkAt(segment.from);
    probe.transitions = static_cast<int16_t>(transitions);
}

bool TBPicture::ProbeMatches(TTopProfile probe) const {
    if (!IsKnown(probe.segment.orientation)) return false;
    const TTopProfile expected = probe;
    CountTransitions(probe);
    return probe.firstValue == expected.firstValue && probe.transitions == expected.transitions;
}

TSlantStroke TBPicture::SlantedStroke(int32_t x, int32_t y, int32_t slant) const {
    while (y < height_ && !IsSet(x, y)) ++y;
    const int32_t top = y;
    int32_t column = x;
    while (IsSet(column, y) || IsSet(column - 1, y) || IsSet(column + 1, y)) {
        ++y;
        // Reckoned from the top each time, so that rounding does not add up: 10 rows down at slant
        // 20, the column is x - 2.
        column = x - (y - top) * slant / 100;
    }
    // The tolerance can follow ink in column 0 while the reckoned column is already -1.
    return {static_cast<int16_t>(x), static_cast<int16_t>(std::max(column, 0)), static_cast<int16_t>(top),
            static_cast<int16_t>(y), static_cast<int16_t>(slant)};
}

TSlantStroke TBPicture::BestSlantStroke(int32_t x, int32_t y) const {
    int32_t low = kLeastSlant, high = kGreatestSlant;
    const TSlantStroke steepest = SlantedStroke(x, y, low);
    const auto lengthAt = [&](int32_t slant) { return SlantedStroke(x, steepest.top, slant).Length(); };
    int32_t lowLength = steepest.Length(), highLength = lengthAt(high);
    // Three halvings, from 80 to 40 to 20 to 10, each dropping the half at the shorter end. Equal
    // lengths go to the greater slant, so a tie throughout ends at 95.
    while (high - low > kSlantPrecision) {
        const int32_t middle = (low + high) / 2;
        if (lowLength > highLength) {
            high = middle;
            highLength = lengthAt(middle);
        } else {
            low = middle;
            lowLength = lengthAt(middle);
        }
    }
    return SlantedStroke(x, steepest.top, (low + high) / 2);
}
