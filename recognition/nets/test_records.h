// The trained tests of the character corrector and of the decision tree: points and rectangles, each group of
// them given in the frame of the glyph that it was taken from.
#pragma once

#include "foundation/records/list_file.h"
#include "recognition/nets/glyph_frame.h"

#pragma pack(push, 1)
struct TestPoint {
    TFramePoint point;
    int16_t value;  ///< 1: the pixel is expected black; 0: white.
};

struct TestRect {
    TFrameBox box;
    uint16_t value;  ///< What the decision tree expects there; the corrector does not read it.
};

/// The tests of one node: the records first to last, inclusive, of the list that the node's kind selects.
struct TTestPointHandle {
    int32_t first, last;
    TGlyphFrame frame;

    /// False when the range names a record that a list of this length does not have. An empty one names none.
    bool FitsIn(int32_t count) const { return first > last || (first >= 0 && last < count); }
    int64_t Count() const { return first > last ? 0 : int64_t{last} - first + 1; }
};
#pragma pack(pop)
static_assert(sizeof(TestPoint) == 6 && sizeof(TestRect) == 10 && sizeof(TTestPointHandle) == 24);

using TTestPointList = TAllocatedFile<TestPoint>;
using TTestRectList = TAllocatedFile<TestRect>;
using TTestPointHandleList = TAllocatedFile<TTestPointHandle>;
