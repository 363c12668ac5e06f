/*
 * Samples the page at fixed points that are scaled to a glyph's place and size, one bit a point.
 * Each lattice is built and checked on first use, then shared. Read maps its points from the unit
 * frame onto the glyph, while InUnitFrame takes a box the opposite way.
 */
#include "trainer/corrector/surroundings.h"

#include <stdexcept>

namespace {

struct TStretch {
    int16_t step, end;
};

// Each stretch goes on from the last mark, so a step that does not divide its stretch overshoots
// the end and shifts the marks that follow.
std::vector<int16_t> Ruler(int16_t start, std::initializer_list<TStretch> stretches) {
    std::vector<int16_t> marks = {start};
    for (const auto [step, end] : stretches) {
        while (marks.back() < end) marks.push_back(static_cast<int16_t>(marks.back() + step));
    }
    return marks;
}

TLattice Checked(TLattice lattice) {
    // A column is one bit of a uint64_t, and Read goes through kLatticeRows rows without looking
    // at the size.
    if (lattice.columns.size() > 64 || lattice.rows.size() != kLatticeRows)
        throw std::logic_error("bad lattice");
    return lattice;
}

TGlyphFrame FrameOf(const TPixelBox& glyph) {
    return TGlyphFrame::FromEdges(glyph.x1, glyph.x2, glyph.y1, glyph.y2);
}

}  // namespace

const TLattice& TLattice::ForLetters() {
    // The rows come to 1 + 24/4 + 90/3 + 28/4 = 44; a changed step or end has to keep that sum.
    static const TLattice lattice = Checked({Ruler(-104, {{8, -56}, {4, -20}, {2, 20}, {4, 56}, {8, 104}}),
                                             Ruler(-81, {{4, -57}, {3, 33}, {4, 61}})});
    return lattice;
}

const TLattice& TLattice::ForCommasAndQuotes() {
    static const TLattice lattice = Checked(
        {Ruler(-256, {{16, -96}, {8, 96}, {16, 256}}), Ruler(-224, {{16, -160}, {10, 130}, {16, 290}})});
    return lattice;
}

const TLattice& TLattice::ForDotsAndDashes() {
    static const TLattice lattice =
        Checked({Ruler(-640, {{64, -320}, {32, -96}, {16, 96}, {32, 320}, {64, 640}}),
                 Ruler(-768, {{64, -512}, {32, -96}, {16, 64}, {32, 320}, {64, 832}})});
    return lattice;
}

TSurroundings TLattice::Read(const TBMPScanDriver& page, const TPixelBox& glyph) const {
    const TGlyphFrame frame = FrameOf(glyph);
    std::array<int16_t, 64> xs;
    for (size_t column = 0; column < columns.size(); ++column)
        xs[column] = MapX(columns[column], kUnitFrame, frame);

    TSurroundings surroundings{};
    for (size_t row = 0; row < kLatticeRows; ++row) {
        const int32_t y = MapY(rows[row], kUnitFrame, frame);
        for (size_t column = 0; column < columns.size(); ++column) {
            surroundings[row] |= uint64_t{page.IsBlack(xs[column], y)} << column;
        }
    }
    return surroundings;
}

TFrameBox InUnitFrame(const TPixelBox& box, const TPixelBox& glyph) {
    // Page coordinates have to fit in 16 bits, or the cast changes them.
    const auto i16 = [](int32_t value) { return static_cast<int16_t>(value); };
    return MapBox({i16(box.x1), i16(box.y1), i16(box.x2), i16(box.y2)}, FrameOf(glyph), kUnitFrame);
}
