// Marking where a line changes its font, its size or its baseline. Each group becomes an output line.
#include "recognition/engine/font1_engine.h"
#include "recognition/engine/ocr_data_base.h"
#include "recognition/engine/stage_steps.h"
#include "recognition/glyphs/character_traits.h"
#include "recognition/nets/context_net.h"

namespace {

constexpr int32_t kMinTellingTolerance = 8;

/// Whether the item's box is sure enough to tell the size and the baseline of its font.
bool TellsSize(const TTextItem& item) {
    return item.fontClass != kNoFont && item.type == ItemType::Matched &&
           CharToleranceClass(FirstCandidate(item.candidates)) >= kMinTellingTolerance;
}

}  // namespace

void TFont1OcrEngine::MarkGroupStarts() {
    if (IsTextPoor()) return;
    EnsureIndexed(textItems_);
    for (const TLineHeader& line : lines_.InStorageOrder()) MarkLineGroups(line);
}

void TFont1OcrEngine::MarkLineGroups(const TLineHeader& line) {
    if (!line.noFont) MarkGroups(WithLiveCandidate(TextItemsOf(line)));
}

// The first pass compares neighbours by size and baseline. If an item breaks with the one before
// it but the item after it does not, it alone is odd and loses its font. That also keeps it from
// causing a break with its next neighbour, since an item without a font tells no size. The second
// pass must come later, because it turns these lost fonts into group starts too.
void TFont1OcrEngine::MarkGroups(const TItems& items) {
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (!IsRelationBreak(*items[i], *items[i + 1])) continue;
        const bool isOutlier = i + 2 < items.size() && !IsRelationBreak(*items[i], *items[i + 2]);
        if (isOutlier) {
            items[i + 1]->fontClass = kNoFont;
        } else {
            items[i + 1]->groupStart = true;
        }
    }
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (items[i]->fontClass != items[i + 1]->fontClass) items[i + 1]->groupStart = true;
    }
}

bool TFont1OcrEngine::IsRelationBreak(const TTextItem& a, const TTextItem& b) const {
    if (!TellsSize(a) || !TellsSize(b)) return false;
    const int32_t height = a.box.Height();
    if (height < 1) return false;
    // Offsets are in percent of the first item's height: with a height of 40, a top edge 4 pixels
    // further down gives 10. One consistent pair of candidates is enough to avoid a break.
    const TLineKontekstAssocNet net(bound_.bases->lineContext);
    return net.CountConsistentPairs(100 * (b.box.y1 - a.box.y1) / height,
                                    100 * (b.box.y2 - a.box.y2) / height, a.candidates, b.candidates) == 0;
}
