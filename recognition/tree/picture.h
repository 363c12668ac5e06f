// TBPicture: a piece of a text line at one byte a pixel, stored column by column. Paper surrounds it.
#pragma once

#include "foundation/records/data_array.h"
#include "recognition/tree/cells.h"
#include "recognition/tree/top_profile.h"

struct TCompactObject;

class TBPicture : public TDataArray<uint32_t, char> {
public:
    /// Blank; right and bottom are exclusive. A picture that could not be had is 0 by 0.
    TBPicture(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    /// The object's pixel (x, y) lands on (x - dx, y - dy). Null paints nothing.
    void PaintObject(const TCompactObject* object, int32_t dx, int32_t dy);

    bool IsSet(int32_t x, int32_t y) const { return Contains(x, y) && *Pixel(x, y) == 1; }

    void SetPixel(int32_t x, int32_t y, char value) {
        if (Contains(x, y)) *Pixel(x, y) = value;
    }

    /// Whether the pixel is the expected 1 (ink) or 0.
    bool TestPoint(int32_t x, int32_t y, int32_t expected) const { return int32_t{IsSet(x, y)} == expected; }

    /// Fills in the probe's first value and transitions. An unknown orientation leaves them.
    void CountTransitions(TTopProfile& probe) const;
    /// False for an unknown orientation.
    bool ProbeMatches(TTopProfile probe) const;

    /// Follows ink from the first ink pixel at or below (x, y), with a column of tolerance to either side.
    TSlantStroke SlantedStroke(int32_t x, int32_t y, int32_t slant) const;
    /// The same at the slant between 20 and 100 that halving finds best.
    TSlantStroke BestSlantStroke(int32_t x, int32_t y) const;

private:
    bool Contains(int32_t x, int32_t y) const {
        return static_cast<uint32_t>(x) < static_cast<uint32_t>(width_) &&
               static_cast<uint32_t>(y) < static_cast<uint32_t>(height_);
    }
    char* Pixel(int32_t x, int32_t y) const { return Elements().data() + height_ * x + y; }

    int32_t width_ = 0;
    int32_t height_ = 0;
};
