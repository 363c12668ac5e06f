/*
 * Gathers the characters of a block's lines and hands them out again in bands. CollectBlockItems
 * starts afresh and notes for each line which stretch of the stored characters is its own.
 * CollectLineItems then moves whole lines from untaken_ into a band, so a line is handed out only
 * once. The heights gathered on the way set the font scale.
 */
#include "export/layout/text_block.h"

#include "export/layout/rectangles.h"

namespace {

/// The average character of a block is written in this size.
constexpr double kAveragePoints = 12.0;
/// Without an average, the largest character is written in this size, and counts as at least so high.
constexpr int32_t kLargestPoints = 15;

}  // namespace

void TTextBlock::CollectBlockItems(const TMeasuredPage& page, std::span<const int32_t> lines,
                                   const std::optional<RECT>& rect) {
    items_.Clear();
    untaken_.clear();
    height_ = {};
    largestHeight_ = kLargestPoints;
    lastLineTop_ = 0;
    for (const int32_t line : lines) CollectLine(page, line, rect);
}

void TTextBlock::CollectLine(const TMeasuredPage& page, int32_t lineIndex, const std::optional<RECT>& rect) {
    const TLineHandle& line = page.Lines()[lineIndex];
    const TMeasuredFont& font = page.FontOfLine(lineIndex);
    const int32_t height = font.Height();
    const int32_t begin = items_.StoredCount();

    for (int32_t index = line.first; index <= line.last; ++index) {
        const TCharData character = page.Text()[index];
        const int32_t measured = font.Extent(character.code).cx;
        // The height stands in for a missing width, since a cell without width would meet no
        // rectangle and its character would be lost.
        const int32_t width = measured != 0 ? measured : height;
        const RECT cell = {character.origin, line.y, character.origin + width, line.y + height};
        if (rect && !CommonRect(cell, *rect)) continue;
        items_.Append({.code = character.code,
                       .origin = character.origin,
                       .left = character.left,
                       .right = character.right,
                       .charIndex = index,
                       .lineIndex = lineIndex,
                       .fontIndex = line.font,
                       .top = line.y,
                       .height = height,
                       .width = width,
                       .spaceWidth = font.SpaceWidth(),
                       .links = {}});
    }

    const int32_t end = items_.StoredCount();
    // A line with no character inside the rectangle leaves no entry, so it affects neither the
    // averages nor the bands.
    if (end == begin) return;
    untaken_.push_back({begin, end, line.y, height});
    height_.Add(height, end - begin);
    largestHeight_ = std::max(largestHeight_, height);
    lastLineTop_ = std::max(lastLineTop_, line.y);
}

bool TTextBlock::TLineItems::BelongsToBand(int32_t y, int32_t yEnd) const {
    const int32_t overlap = IntervalOverlap(y, yEnd, top, top + height);
    // A line belongs when more than half of it is covered, when it spans the whole band, or when
    // it ends above it, so that it is not left behind. For a band from 100 to 120, a line at 112
    // of height 12 shares 9 rows and is taken; one at 115 of height 20 shares 6 and waits.
    return 2 * overlap > height || overlap >= yEnd - y || top + height < y;
}

void TTextBlock::CollectLineItems(int32_t y, int32_t yEnd, TBand& band) {
    band.items.Clear();
    band.centre = band.top = band.bottom = {};
    std::erase_if(untaken_, [&](const TLineItems& line) {
        if (!line.BelongsToBand(y, yEnd)) return false;
        for (int32_t place = line.begin; place < line.end; ++place) band.items.Append(*items_.Stored(place));
        const int32_t count = line.end - line.begin;
        // Adding the count lets a line weigh as much as it has characters, so a short superscript
        // hardly moves the centre.
        band.centre.Add(line.top + line.height / 2, count);
        band.top.Add(line.top, count);
        band.bottom.Add(line.top + line.height, count);
        return true;
    });
    // The index is rebuilt once all lines are in, and the order by origin then mixes their
    // characters from left to right.
    band.items.Reindex();
    band.items.SetCurrentIndex(TExportWin_ItemSet::kByOrigin);
}

int32_t TTextBlock::FirstBandTop() const {
    // Normally the first line is the topmost. A line above the first band would be shuffled into a later one.
    const int32_t firstTop = untaken_.front().top;
    int32_t top = firstTop;
    for (const TLineItems& line : untaken_) {
        // With the first line at 100, a line at 80 of height 30 has its middle at 95 and moves the
        // top to 80; one at 90 has it at 105 and does not.
        if (line.top + line.height / 2 < firstTop) top = std::min(top, line.top);
    }
    return top;
}

double TTextBlock::FontScale() const {
    const double average = HeightAverage();
    // An average height of 40 gives 0.3. The largest height starts at 15, so the fallback never
    // divides by zero and never enlarges.
    return average != 0 ? kAveragePoints / average : static_cast<double>(kLargestPoints) / largestHeight_;
}
