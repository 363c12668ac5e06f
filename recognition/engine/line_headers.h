// The text lines of a box, and where they lie in relation to each other.
#pragma once

#include "recognition/engine/glyph_items.h"

struct TLineHeader {
    /// Its storage place; items name their line by it.
    int32_t number = 0;
    TPixelBox box = {};
    /// A taller object or a separator crossed the line at closeX, and nothing joins it any more.
    bool closed = false;
    int32_t closeX = 0;
    /// The two items appended last. They are valid as long as the line items are.
    TLineItem* last = nullptr;
    TLineItem* previous = nullptr;
    /// The summed widths of its line items and of its text items.
    int32_t itemWidth = 0;
    int32_t recognisedWidth = 0;
    /// Too little of it was recognised to tell its font.
    bool noFont = false;

    TLineHeader* links[5] = {};
    int32_t positions[5] = {};
};

class TLineHeaderList final : public TandQueryDataSet<TLineHeader> {
public:
    enum TIndex : int32_t { kReadingOrder, kByX1, kByX2, kByY1, kByY2 };

    TLineHeaderList() : TandQueryDataSet(744) {}

    int32_t Compare(int32_t index, const TLineHeader& a, const TLineHeader& b) const override;
};

/// Whether the middle of `a` lies inside `b`'s rows and the bottom of one lies within the rows of the other.
bool IsSameRow(const TPixelBox& a, const TPixelBox& b);
/// On the same row, and neither ends within the other's columns.
bool IsSideBySide(const TPixelBox& a, const TPixelBox& b);

/// The limit, narrowed to the next line on the same row and to where the line was closed. It stays as it is
/// when the list is not indexed or no line at all lies on that side. Neither disturbs a walk of the list.
int32_t RightNeighbourLimit(const TLineHeaderList& lines, int32_t limit, const TLineHeader& line);
int32_t LeftNeighbourLimit(const TLineHeaderList& lines, int32_t limit, const TLineHeader& line);

/// The rows in which the marks that belong to a line may lie.
struct TLineBand {
    int32_t top = 0, bottom = 0;
    bool operator==(const TLineBand&) const = default;
};

/// The rows of the line's box, widened by every live class of the item, which may be null.
TLineBand GrowLineBand(const TPixelBox& lineBox, const TTextItem* item);
/// Widened to where the neighbours of a glyph of this shape class in rows y1 to y2 can reach.
TLineBand GrowBandByClass(TLineBand band, int32_t y1, int32_t y2, int32_t shapeClass);
