// TTextBlock: the characters of one block, which are taken from it in horizontal bands from top to bottom.
#pragma once

#include <optional>
#include <span>

#include "export/layout/item_set.h"
#include "export/layout/measured_page.h"

class TRunningAverage {
public:
    void Add(int32_t value, int32_t times) {
        sum_ += static_cast<double>(value) * times;
        count_ += times;
    }
    /// 0 of nothing.
    double Value() const { return count_ > 0 ? sum_ / count_ : 0; }

private:
    double sum_ = 0;
    int32_t count_ = 0;
};

/// The characters that make one line of the output.
struct TBand {
    /// From left to right.
    TExportWin_ItemSet items;
    TRunningAverage centre, top, bottom;
};

class TTextBlock {
public:
    /// Becomes the block of these lines: of all their characters, or of those that touch the rectangle.
    void CollectBlockItems(const TMeasuredPage& page, std::span<const int32_t> lines,
                           const std::optional<RECT>& rect);

    /// Moves into the band the characters that belong between the rows y and yEnd, and any left above them.
    void CollectLineItems(int32_t y, int32_t yEnd, TBand& band);

    bool HasCharactersLeft() const { return !untaken_.empty(); }
    /// False once memory has run out.
    bool Ok() const { return items_.Error() == ErrorWord::None; }

    /// Where the first band starts. Only for a block that has characters left.
    int32_t FirstBandTop() const;
    double HeightAverage() const { return height_.Value(); }
    /// No band needs to start below this.
    double LastBandTop() const { return HeightAverage() + lastLineTop_; }
    /// Points per page unit of a font's height.
    double FontScale() const;

private:
    /// The characters of a line share their top and height, so a band takes all of them or none.
    struct TLineItems {
        int32_t begin, end;
        int32_t top, height;

        bool BelongsToBand(int32_t y, int32_t yEnd) const;
    };

    void CollectLine(const TMeasuredPage& page, int32_t lineIndex, const std::optional<RECT>& rect);

    TExportWin_ItemSet items_;
    std::vector<TLineItems> untaken_;
    TRunningAverage height_;
    int32_t largestHeight_ = 0;
    int32_t lastLineTop_ = 0;
};
