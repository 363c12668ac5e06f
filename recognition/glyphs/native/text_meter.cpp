/*
 * Estimates widths from outline metrics, adding them up in cell units and turning each running sum
 * into pixels; it makes no font and keeps nothing between calls.
 */
#include "recognition/glyphs/text_meter.h"

#include "recognition/glyphs/glyph_metrics.h"

struct TTextMeter::TLastFont {};

TTextMeter::TTextMeter() = default;
TTextMeter::~TTextMeter() = default;

std::vector<int32_t> TTextMeter::PrefixWidths(std::string_view text, const TFontMask& font) {
    const int32_t meanWidth = font.width != 0 ? font.width : font.height * kMeanCellWidth / kCellHeight;
    std::vector<int32_t> widths;
    int32_t units = 0;
    for (const char character : text) {
        // The outline is taken to stand in the middle of its cell.
        const TGlyphMetric metric = GlyphMetricOf(font.fontClass, character);
        units += metric.left + metric.right;
        // Scaling the sum, not each character, keeps truncation from adding up.
        widths.push_back(units * meanWidth / kMeanCellWidth);
    }
    return widths;
}
