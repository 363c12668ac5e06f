// The geometry of the form designer: its grid, the sizes of new fields, and the order of components.
#pragma once

#include <windows.h>

#include <cstdint>

class TPG_WndUserInfo;

struct TDesignMetrics {
    /// In page units.
    int32_t grid = 30;
    /// The height of a new framed field, in font sizes.
    double fieldHeightRatio = 1.4;
    /// In pixels of the page image.
    double fieldFontSize = 28.0;

    /// The font size in page units.
    double FontUnits(int32_t resolutionFactor) const { return resolutionFactor * fieldFontSize / 1000; }
    /// A field of the standard size around a pixel, moved onto the image where it would stick out.
    RECT FramedFieldAround(POINT pixel, SIZE image) const;
};

/// Moves the top left corner to the nearest grid point and makes the sides the nearest whole numbers of
/// steps. An exact half goes down.
RECT SnapRectToGrid(RECT rect, int32_t grid);

/// By top, then by left: the order in which Tab walks the fields and in which the host numbers them.
void SortComponentsByPosition(TPG_WndUserInfo& components);

/// Touching counts.
bool RangesOverlap(int32_t a1, int32_t a2, int32_t b1, int32_t b2);

/// The nearest component wholly above (direction -1) or below (1) this one that shares a column with it;
/// -1 when there is none.
int32_t NearestComponentVertically(const TPG_WndUserInfo& components, int32_t index, int32_t direction);

/// 1 more than the number of fields that take input among the first `count` components.
int32_t FieldNumberOf(const TPG_WndUserInfo& components, int32_t count);
