// Finds the slope of a page's text lines.
//
// The page is reduced to a grid of black-pixel counts. Summed along the right slope, the grid's rows
// alternate between text and gaps, so their profile deviates most from its own moving average.
#pragma once

#include "foundation/progress.h"
#include "foundation/records/data_array.h"
#include "imaging/image/bmp_scan.h"

class TEqvCellList : public TABSCellTab<int32_t> {
public:
    static constexpr int32_t kCellWidth = 32, kCellHeight = 8;

    using TABSCellTab::TABSCellTab;
};

/// One value for each row of the grid.
using TSumRegister = TDataArray<int32_t, int32_t>;

/// Its slopes are positive for lines that rise to the right.
class TBMPScaner_A : public TBMPScanDriver {
public:
    TBMPScaner_A(HGLOBAL image, TCascadeProgres* progress);

    /// False when the image is lower than one cell, when memory has run out, and after a cancel. Everything
    /// below needs the grid.
    bool BuildGrid();

    /// 0 for a page that shows no lines at any slope.
    float EstimateSlope(float low, float high);

    /// Takes one cell and then skips `step`. Without `smooth`, the last smoothed profile serves again.
    int32_t Score(float slope, bool smooth, int32_t step);

private:
    struct TSample {
        float slope;
        int32_t score;
    };

    void Project(float slope, bool smooth, int32_t step);
    void Smooth();
    int32_t MeanDeviation() const;

    std::pair<float, float> Narrow(float low, float high, TProgressLevel& level);
    /// The middle of the slopes that share the best score.
    TSample ScanFinely(float low, float high, TProgressLevel& level);
    TSample Sweep(float low, float high);

    TCascadeProgres* progress_;
    TEqvCellList grid_;
    TSumRegister profile_;
    TSumRegister smoothed_;
};
