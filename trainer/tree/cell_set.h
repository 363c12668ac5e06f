// Sets of sample cells, and how much a test tells about them.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "trainer/tree/cell_samples.h"

/// The label is kept beside the pointer, so that counting labels stays in the cache.
struct TCellRef {
    const TCellSample* sample;
    TLabel label;
};

/// Always sorted by label, and so by character.
using TCells = std::vector<TCellRef>;
using TCellSpan = std::span<const TCellRef>;

/// Calls `visit` with each stretch of cells whose labels agree in `key`.
template <class Key, class Visit>
void ForEachStretch(TCellSpan cells, Key key, Visit visit) {
    while (!cells.empty()) {
        const auto end = std::ranges::upper_bound(cells, key(cells.front().label), {},
                                                  [&](const TCellRef& cell) { return key(cell.label); });
        visit(TCellSpan(cells.begin(), end));
        cells = TCellSpan(end, cells.end());
    }
}

/// The cells that pass the test, and those that do not.
std::pair<TCells, TCells> Divide(const TCells& cells, const TInkTest& test);

/// The commonest character's share of some cells, and its commonest label.
struct TVerdict {
    TLabel label = 0;
    double share = 0;
};
TVerdict VerdictOn(const TCells& cells);

/// The bits that it takes to say, for each of `all` things, whether it is among the `part`.
double SplitBits(int64_t part, int64_t all);

/// The bits that a test's answers save in naming cells. What counts in the end is the character, but a test
/// that keeps look-alike cells together leaves less to learn twice, so their labels count for a share.
class TGainCounter {
public:
    explicit TGainCounter(double labelShare = 0) : labelShare_(labelShare) {}

    /// Once for each label, in their order.
    void Add(TLabel label, int64_t passed, int64_t all);
    double Gain() const;

private:
    struct TTally {
        /// With what any test seems to save by the luck of the sample.
        double Bits() const;

        int64_t passed = 0, all = 0;
    };

    double labelShare_;
    char character_ = 0;
    TTally ofCharacter_, ofAll_;
    double bitsLeft_ = 0;
};
