// Fitting a font size and a cell top to an output line, and each character's case to that font.
#include <cstdlib>
#include <utility>

#include "recognition/engine/font2_engine.h"
#include "recognition/glyphs/character_traits.h"

namespace {

/// The tolerance class of the characters whose size tells that of their font best.
constexpr int32_t kFullTolerance = 10;
/// The deviation from the line's size that such a character is allowed; vaguer ones get a multiple.
constexpr int32_t kSizeDeviationPercent = 20;
/// A line whose mean error reaches this does not fit its font.
constexpr int32_t kMeanErrorLimit = 7;
constexpr int32_t kSlantedWidthWeightPercent = 60;

struct TWeightedMean {
    int64_t sum = 0, weight = 0;
    int32_t Value() const { return weight == 0 ? 0 : static_cast<int32_t>(sum / weight); }
};

int32_t ToleranceOf(const TCharItem& item) {
    return CharToleranceClass(item.shown);
}

int32_t CellTopError(const TUserLine& line, const TFontPlacement& placement) {
    return std::abs(line.cellTop - placement.originY);
}

int32_t Misfit(const TUserLine& line, const TFontPlacement& placement) {
    return std::max(CellTopError(line, placement), std::abs(line.font.height - placement.fontHeight));
}

}  // namespace

void TFont2OcrEngine::FitUserLine(TUserLine& line) {
    if (!MeasureLine(line) || line.font.fontClass == kNoFont) return;
    MarkSizeOutliers(line);
    if (FitChars(line)) return;
    // The outliers had a say in the first measurement, but have none in this one.
    if (MeasureLine(line) && !FitChars(line)) line.font.fontClass = kNoFont;
}

/// False when no character tells a size; the line then takes that of its box and has no font.
bool TFont2OcrEngine::MeasureLine(TUserLine& line) {
    ComputeLineSize(line);
    if (line.font.height != 0) {
        ComputeLineOrigin(line);
        return true;
    }
    line.font.height = line.box.Height();
    line.font.fontClass = kNoFont;
    line.cellTop = line.box.y1;
    return false;
}

void TFont2OcrEngine::ComputeLineSize(TUserLine& line) {
    TWeightedMean height, width;
    for (TCharItem* item : UsableChars(line)) {
        item->shown = item->character;
        item->placement = item->firstPlacement;
        const int32_t tolerance = ToleranceOf(*item);
        if (item->placement.fontHeight != 0) {
            height.sum += item->placement.fontHeight * tolerance;
            height.weight += tolerance;
        }
        if (item->placement.fontWidth != 0) {
            width.sum += item->placement.fontWidth * tolerance;
            width.weight +=
                item->type == ItemType::Spected ? tolerance * kSlantedWidthWeightPercent / 100 : tolerance;
        }
    }
    line.font.height = height.Value();
    line.font.width = width.Value();
}

void TFont2OcrEngine::ComputeLineOrigin(TUserLine& line) {
    const std::vector<TCharItem*> usable = UsableChars(line);
    int32_t least = line.box.y2, greatest = 0;
    for (const int32_t minTolerance : {kFullTolerance, 1}) {
        for (const TCharItem* item : usable) {
            if (ToleranceOf(*item) < minTolerance) continue;
            least = std::min(least, item->placement.originY);
            greatest = std::max(greatest, item->placement.originY);
        }
        if (greatest != 0) break;
    }
    line.cellTop = (least + greatest) / 2;
}

void TFont2OcrEngine::MarkSizeOutliers(const TUserLine& line) {
    for (TCharItem* item : UsableChars(line)) {
        const int32_t tolerance = ToleranceOf(*item);
        // A character that has a variant may only be in the wrong case, which FitChars mends.
        if (!IsLetterType(item->type) || tolerance == 0 ||
            !CaseVariants(line.font.fontClass, item->shown).empty())
            continue;
        const int32_t deviation =
            std::abs(item->placement.fontHeight - line.font.height) * 100 / line.font.height;
        if (deviation > kFullTolerance / tolerance * kSizeDeviationPercent) item->shown = kRejectCharacter;
    }
}

bool TFont2OcrEngine::FitChars(const TUserLine& line) {
    const std::vector<TCharItem*> usable = UsableChars(line);
    if (line.font.height == 0 || usable.empty()) return false;
    int64_t error = 0;
    for (TCharItem* item : usable) error += CharFitError(line, *item);
    if (error / std::ssize(usable) >= kMeanErrorLimit) return false;
    for (TCharItem* item : usable) RefitCharWidth(line, *item);
    return true;
}

/// Changes the character to the variant that fits the line best, and says how far off it still stands.
int32_t TFont2OcrEngine::CharFitError(const TUserLine& line, TCharItem& item) {
    if (item.type != ItemType::Corrected) {
        for (const char variant : CaseVariants(line.font.fontClass, item.shown)) {
            const TFontPlacement placement = GlyphFontPlacement(line.font.fontClass, variant, item.box);
            if (Misfit(line, placement) >= Misfit(line, item.placement)) continue;
            item.character = std::exchange(item.shown, variant);
            item.firstPlacement = std::exchange(item.placement, placement);
        }
    }
    return ToleranceOf(item) * CellTopError(line, item.placement) * 10 / line.font.height;
}

void TFont2OcrEngine::RefitCharWidth(const TUserLine& line, TCharItem& item) {
    const std::optional<char> variant = ZeroOhSwap(item.shown);
    if (!variant) return;
    const TFontPlacement placement = GlyphFontPlacement(line.font.fontClass, *variant, item.box);
    if (std::abs(line.font.width - placement.fontWidth) >=
        std::abs(line.font.width - item.placement.fontWidth))
        return;
    item.shown = *variant;
    item.placement = placement;
}
