/*
 * Finds the page's objects, then erases the runs of live ones that reach the size either way.
 */
#include "imaging/deskew/bmp_filtr.h"

void TBMPFiltr::Run(int32_t size) {
    DIBAnalizator::Run();
    for (const TABSCompactObject& object : Objects()) {
        if (!object.IsLive() || (object.Width() < size && object.Height() < size)) continue;
        for (const TSegment& run : object.Runs())
            writer_.EraseRect(run.x, run.y, run.x + run.length - 1, run.y);
    }
}
