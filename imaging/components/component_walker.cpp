#include "imaging/components/component_walker.h"

#include "imaging/image/bit_row.h"

void ScanRuns(const TBMPHandle& image, const RECT& clip, TCascadeProgres* progress, int32_t rowsPerReport,
              ABSCompactObjManager& builder) {
    if (!image.IsMono() || clip.right < clip.left || clip.bottom < clip.top) return;
    const int32_t rows = clip.bottom - clip.top + 1;
    TProgressLevel level(progress, rows - 1);
    for (int32_t done = 0; done < rows; ++done) {
        if (done % rowsPerReport == 0 && level.Report(done) == Cancelled) return;
        const int32_t y = clip.top + done;
        ForEachBlackRun(image.Row(y), clip.left, clip.right,
                        [&](int32_t first, int32_t last) { builder.AddSegment(first, y, last - first + 1); });
    }
    // A scan that reports every row ends on its last row, and so stays inside its part of the progress. The
    // others end on the number of rows done.
    level.Report(rowsPerReport == 1 ? rows - 1 : rows);
}
