// The questions that the trained tree asks about a cell, all built from the ink in a pool of rectangles.
#pragma once

#include <array>
#include <vector>

#include "recognition/nets/test_records.h"
#include "recognition/tree/line_spector.h"
#include "trainer/random.h"

constexpr int32_t kPoolRects = 512;
using TRectPool = std::array<TFrameBox, kPoolRects>;

/// The pool's rectangles count from the cell's centre, in this many parts of its height.
constexpr int32_t kPoolUnit = 64;
constexpr TGlyphFrame kPoolFrame = {0, 0, 0, 0, 0, 0, kPoolUnit, kPoolUnit};

/// Small and dense near the cell, larger and sparser where its neighbours stand.
TRectPool RandomRectPool(TRandom& random);

/// The percentage of ink in each rectangle of the pool, as the library's density test sees it.
using TDensities = std::array<uint8_t, kPoolRects>;
TDensities Measure(const TRectPool& pool, const TLineSpector& spector, const TGlyphFrame& cell);

/// A weighing of evidence: some rectangles should be blank and some inked, and a cell passes when the
/// percentages by which they are not add up to no more than the tolerance.
struct TInkTest {
    struct TTerm {
        int32_t Error(const TDensities& densities) const {
            return inked ? 100 - densities[rect] : densities[rect];
        }

        int16_t rect;
        bool inked;
    };

    int32_t Error(const TDensities& densities) const {
        int32_t sum = 0;
        for (const TTerm term : terms) sum += term.Error(densities);
        return sum;
    }
    bool Passes(const TDensities& densities) const { return Error(densities) <= tolerance; }

    /// The test that passes just the cells that fail this one.
    TInkTest Opposite() const;

    /// The rectangles of a density node whose mismatch the walk accepts just when this test passes.
    std::vector<TestRect> Records(const TRectPool& pool) const;
    /// What the test and its two branches take in the tree's files.
    int32_t FileBytes() const;

    std::vector<TTerm> terms;
    int32_t tolerance = 0;
};

/// Has no area, and so no ink wherever it is mapped: its expected value is a constant part of a mismatch.
constexpr TFrameBox kEmptyRect = {kPoolUnit, 0, -kPoolUnit, 0};
