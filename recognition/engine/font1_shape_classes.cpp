// Narrowing the shape classes of text items by their neighbours, which is what tells 'o' from 'O'.
#include "recognition/engine/class_propagation.h"
#include "recognition/engine/font1_engine.h"
#include "recognition/engine/stage_steps.h"

namespace {

bool HasOneClass(const TTextItem& item) {
    return item.candidates.ClassCount() == 1;
}

}  // namespace

void TFont1OcrEngine::PropagateTextClasses() {
    EnsureIndexed(textItems_);
    for (const TLineHeader& line : lines_.InStorageOrder()) PropagateLineClasses(line);
}

void TFont1OcrEngine::PropagateLineClasses(const TLineHeader& line) {
    const TItems live = WithLiveCandidate(TextItemsOf(line));
    // The items that have a font settle their classes among themselves before the doubtful ones have a say.
    TItems trusted = live;
    if (!line.noFont)
        std::erase_if(trusted, [](const TTextItem* item) { return item->fontClass == kNoFont; });
    if (trusted.empty()) return;
    PropagateClasses(trusted);
    if (trusted.size() < live.size()) PropagateClasses(live);
}

void TFont1OcrEngine::PropagateClasses(const TItems& items) {
    SpreadCertainClasses(items, Sweep::LeftToRight, [this](const TTextItem& known, TTextItem& target) {
        NarrowByNeighbour(known, target);
    });
}

void TFont1OcrEngine::NarrowFromNeighbours(const TItems& items, size_t position, size_t last) {
    TTextItem& item = *items[position];
    if (position > 0 && HasOneClass(*items[position - 1])) {
        NarrowByNeighbour(*items[position - 1], item);
        if (HasOneClass(item)) return;
    }
    if (position < last && HasOneClass(*items[position + 1])) NarrowByNeighbour(*items[position + 1], item);
}

void TFont1OcrEngine::NarrowByNeighbour(const TTextItem& known, TTextItem& target) {
    NarrowCandidates(known.box, known.candidates, target.box, target.candidates);
}
