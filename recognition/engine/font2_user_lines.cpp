// Making an output line of every group of text items, in reading order.
#include "recognition/engine/font2_engine.h"
#include "recognition/engine/stage_steps.h"

void TFont2OcrEngine::BuildUserLines() {
    if (lines_.StoredCount() == 0) return;
    EnsureIndexed(lines_);
    EnsureIndexed(textItems_);
    lines_.SetCurrentIndex(TLineHeaderList::kReadingOrder);
    for (const TLineHeader& line : lines_) BuildLineUserLines(line);
    textItems_.Clear();
    lines_.Clear();
}

void TFont2OcrEngine::BuildLineUserLines(const TLineHeader& line) {
    SplitTextGroups(TextItemsOf(line));
}

void TFont2OcrEngine::SplitTextGroups(const std::vector<TTextItem*>& items) {
    for (size_t first = 0, last = 0; last < items.size(); first = ++last) {
        while (last + 1 < items.size() && !items[last + 1]->groupStart) ++last;
        MakeUserLine(items, first, last);
    }
}

void TFont2OcrEngine::MakeUserLine(const std::vector<TTextItem*>& items, size_t first, size_t last) {
    TUserLine line = {
        .first = charItems_.Count(), .box = items[first]->box, .font = {items[first]->fontClass}};
    for (size_t i = first; i <= last; ++i) {
        if (IsUnresolvedGlyph(*items[i])) continue;
        charItems_.Append(MakeCharItem(*items[i]));
        line.box.Enclose(items[i]->box);
    }
    line.last = charItems_.Count() - 1;
    userLines_.Append(line);
}
