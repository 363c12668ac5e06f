// How much ink a component puts into each of 16 × 16 zones laid over its box, measured from its runs alone.
//
// Every run counts one unit wider than its pixels, and so does the box.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct TCompactObject;
struct TSegment;

constexpr int32_t kZonesPerSide = 16;
constexpr int32_t kFullInk = 250;

/// 0 to kFullInk. The zone in column c and row r is element 16 × c + r.
using TZoneGrid = std::array<uint8_t, kZonesPerSide * kZonesPerSide>;

/// Hands out a component's box and then its runs, as areas on the measurement's own axes.
class TUserCompactObjTransfer {
public:
    struct TArea {
        int32_t x1, x2, y1, y2;
    };

    /// Also starts the runs over.
    TArea ObjectBox(const TCompactObject& object);
    std::optional<TArea> NextRun();

    /// No ink for an object with an empty box.
    TZoneGrid ZoneDensities(const TCompactObject& object);

private:
    const TSegment* cursor_ = nullptr;
};
