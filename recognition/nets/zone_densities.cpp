/*
 * Measures a component's ink by spreading each run over the zones that it overlaps and dividing
 * each zone's sum by the zone's area. `ObjectBox` comes first, because it also sets the cursor
 * from which `NextRun` hands out the runs, once each. The sums are kept in 16-bit numbers when the
 * box is small enough and in 64-bit ones otherwise; both give the same densities.
 */
#include "recognition/nets/zone_densities.h"

#include <algorithm>
#include <limits>

#include "imaging/components/compact_object.h"

// Lengths here are in sixteenths of a unit. A zone is then as many of them wide and high as the box is in
// units, so all its borders are whole numbers.

namespace {

using TArea = TUserCompactObjTransfer::TArea;

template <class T>
using TZoneRow = std::array<T, kZonesPerSide>;

/// Any glyph fits into these, and one instruction then serves eight zones.
struct TNarrowNumbers {
    using Length = int16_t;
    using Area = uint16_t;

    // The right edge of the last zone is 16 × width, so the width may be 2047 at most. A zone's
    // area is width × height: 2047 × 32 = 65504 still fits.
    static bool Fit(int64_t width, int64_t height) {
        return width * kZonesPerSide <= std::numeric_limits<Length>::max() &&
               width * height <= std::numeric_limits<Area>::max();
    }

    /// Exact: a float holds both operands, and a quotient below 256 that is not whole lies further from the
    /// next whole number than rounding can carry it.
    static int32_t Density(Area ink, Area zone) {
        // The product is exact too: 65535 × 250 is below 2^24, up to which a float holds every
        // whole number.
        return static_cast<int32_t>(static_cast<float>(ink) * kFullInk / static_cast<float>(zone));
    }
};

struct TWideNumbers {
    using Length = int64_t;
    using Area = int64_t;

    static int32_t Density(Area ink, Area zone) { return static_cast<int32_t>(ink * kFullInk / zone); }
};

// Needs a box of positive width and height, since it divides by both the height and the zone's
// area.
template <class Numbers>
class TZoneSums {
    using Length = typename Numbers::Length;
    using Area = typename Numbers::Area;

public:
    explicit TZoneSums(const TArea& box) : box_(box), width_(box.x2 - box.x1), height_(box.y2 - box.y1) {
        for (int32_t c = 0; c < kZonesPerSide; ++c) {
            lefts_[c] = static_cast<Length>(Length(c) * width_);
            rights_[c] = static_cast<Length>(lefts_[c] + width_);
        }
    }

    void Add(const TArea& run) {
        const TZoneRow<Length> widths = ColumnOverlaps(run);
        const int32_t top = (run.y1 - box_.y1) * kZonesPerSide;
        const int32_t bottom = top + kZonesPerSide;
        // A run above the box is dropped here; one below it never enters the loop.
        if (top < 0) return;
        // With a height of 5, the box's second row covers 16 to 32. It starts in zone 16 / 5 = 3
        // and gives zones 3 to 6 the heights 4, 5, 5 and 2, which add up to 16.
        for (int32_t r = top / height_; r < kZonesPerSide && r * height_ < bottom; ++r) {
            const auto rows =
                static_cast<Area>(std::min((r + 1) * height_, bottom) - std::max(r * height_, top));
#pragma GCC unroll 1
            for (int32_t c = 0; c < kZonesPerSide; ++c) ink_[r * kZonesPerSide + c] += widths[c] * rows;
        }
    }

    TZoneGrid Densities() const {
        const auto zone = static_cast<Area>(int64_t{width_} * height_);
        TZoneGrid byRows;
        for (size_t i = 0; i < byRows.size(); ++i)
            byRows[i] = static_cast<uint8_t>(Numbers::Density(ink_[i], zone));
        // The sums lie row by row, so that `Add` writes neighbouring elements, but the result is
        // wanted column by column.
        TZoneGrid zones;
        for (int32_t c = 0; c < kZonesPerSide; ++c) {
            for (int32_t r = 0; r < kZonesPerSide; ++r)
                zones[c * kZonesPerSide + r] = byRows[r * kZonesPerSide + c];
        }
        return zones;
    }

private:
    TZoneRow<Length> ColumnOverlaps(const TArea& run) const {
        const auto left = static_cast<Length>(int64_t{run.x1 - box_.x1} * kZonesPerSide);
        const auto right = static_cast<Length>(int64_t{run.x2 - box_.x1} * kZonesPerSide);
        TZoneRow<Length> widths;
        // Unrolled first, the loop would not be vectorised.
#pragma GCC unroll 1
        for (int32_t c = 0; c < kZonesPerSide; ++c) {
            const Length from = std::max(lefts_[c], left);
            const Length to = std::min(rights_[c], right);
            // Where run and zone do not meet, `to` is less than `from`; the maximum makes that 0
            // instead of negative ink.
            widths[c] = static_cast<Length>(std::max(from, to) - from);
        }
        return widths;
    }

    TArea box_;
    int32_t width_, height_;
    TZoneRow<Length> lefts_, rights_;
    std::array<Area, kZonesPerSide * kZonesPerSide> ink_{};  ///< Row by row.
};

template <class Numbers>
TZoneGrid Measure(TUserCompactObjTransfer& runs, const TArea& box) {
    TZoneSums<Numbers> sums(box);
    while (const auto run = runs.NextRun()) sums.Add(*run);
    return sums.Densities();
}

}  // namespace

// Pixels 10 to 14 have an exclusive right of 15 and become 9 to 15, six units. Rows only shift by
// one and keep their count. `NextRun` must shift its runs in the same way.
TArea TUserCompactObjTransfer::ObjectBox(const TCompactObject& object) {
    cursor_ = object.firstRun;
    return {object.left - 1, object.right, object.top - 1, object.bottom - 1};
}

std::optional<TArea> TUserCompactObjTransfer::NextRun() {
    if (!cursor_) return std::nullopt;
    const TSegment& run = *cursor_;
    cursor_ = run.next;
    return TArea{run.x - 1, run.x + run.length, run.y - 1, run.y};
}

TZoneGrid TUserCompactObjTransfer::ZoneDensities(const TCompactObject& object) {
    const TArea box = ObjectBox(object);
    const int32_t width = box.x2 - box.x1, height = box.y2 - box.y1;
    if (width <= 0 || height <= 0) return {};
    return TNarrowNumbers::Fit(width, height) ? Measure<TNarrowNumbers>(*this, box)
                                              : Measure<TWideNumbers>(*this, box);
}
