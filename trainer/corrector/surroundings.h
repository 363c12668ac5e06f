// The pixels in and round a glyph, at the points that a corrector node could test.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "imaging/image/bmp_scan.h"
#include "recognition/glyphs/pixel_box.h"
#include "recognition/nets/test_records.h"

/// The frame in which all the corrector's tests are given: the glyph's centre is (0, 0), its height 64.
constexpr TGlyphFrame kUnitFrame = {0, 64, 0, 64, 0, 0, 64, 64};

constexpr size_t kLatticeRows = 44;

/// One bit for each point of a lattice, set where the page is black; bit c of a row belongs to column c.
using TSurroundings = std::array<uint64_t, kLatticeRows>;

/// Points in the unit frame: close together on the glyph, further apart away from it.
struct TLattice {
    /// At most 64 and exactly kLatticeRows.
    std::vector<int16_t> columns, rows;

    static const TLattice& ForLetters();
    /// The lower a mark is, the more of its heights away lie its neighbours and its other parts.
    static const TLattice& ForCommasAndQuotes();
    static const TLattice& ForDotsAndDashes();

    TSurroundings Read(const TBMPScanDriver& page, const TPixelBox& glyph) const;
};

/// Where a box lies in the unit frame of a glyph.
TFrameBox InUnitFrame(const TPixelBox& box, const TPixelBox& glyph);
