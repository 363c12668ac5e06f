// Finding a test that tells much about the characters of some cells.
#pragma once

#include "trainer/tree/cell_set.h"

struct TSplit {
    /// The files are small, so this is what splits compete by.
    double GainPerByte() const { return gain / test.FileBytes(); }

    TInkTest test;
    /// 0 when there is nothing to gain.
    double gain = 0;
};

/// The gain is in bits, over all the cells, beyond what fitting the test to noise would show.
TSplit BestSplit(const TCells& cells);
