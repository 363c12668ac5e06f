#include "recognition/engine/glyph_items.h"

#include "imaging/components/compact_object.h"

namespace {

constexpr struct {
    ItemType type;
    char mark;
} kMarks[] = {
    {ItemType::FullStop, '.'}, {ItemType::Colon, ':'},       {ItemType::Semicolon, ';'},
    {ItemType::Comma, ','},    {ItemType::Apostrophe, '\''}, {ItemType::Quote, '"'},
    {ItemType::Hyphen, '-'},   {ItemType::Plus, '+'},        {ItemType::Exclamation, '!'},
    {ItemType::Question, '?'},
};

template <class TItem>
void SelectBetween(TandQueryDataSet<TItem>& items, const TItem& low, const TItem& high) {
    items.ResetRanges();
    items.Seek(0, 0);
    items.AndFrom(low);
    items.AndUpTo(high);
}

TCompactObject ObjectAtColumn(int32_t x) {
    TCompactObject object = {};
    object.left = object.right = x;
    return object;
}

}  // namespace

TPixelBox BoxOf(const TCompactObject& object) {
    return {object.left, object.top, object.right, object.bottom};
}

bool TLineItem::HasLiveObject() const {
    return object && object->IsLive();
}

std::optional<char> MarkOfType(ItemType type) {
    for (const auto& entry : kMarks) {
        if (entry.type == type) return entry.mark;
    }
    return std::nullopt;
}

std::optional<ItemType> TypeOfMark(char mark) {
    for (const auto& entry : kMarks) {
        if (entry.mark == mark) return entry.type;
    }
    return std::nullopt;
}

bool IsUnresolvedGlyph(const TTextItem& item) {
    return CountCandidates(item.candidates) == 0 && !MarkOfType(item.type);
}

int32_t TLineItemList::Compare(int32_t, const TLineItem& a, const TLineItem& b) const {
    if (a.line != b.line) return CompareKeys(a.line, b.line);
    return a.object && b.object ? CompareKeys(BoxOf(*a.object).MiddleX(), BoxOf(*b.object).MiddleX()) : 0;
}

void TLineItemList::SelectLine(int32_t line, int32_t xLow, int32_t xHigh) {
    TCompactObject low = ObjectAtColumn(xLow), high = ObjectAtColumn(xHigh);
    SelectBetween<TLineItem>(*this, {.line = line, .object = &low}, {.line = line, .object = &high});
}

int32_t TTextItemList::Compare(int32_t, const TTextItem& a, const TTextItem& b) const {
    return a.line != b.line ? CompareKeys(a.line, b.line) : CompareKeys(a.box.MiddleX(), b.box.MiddleX());
}

void TTextItemList::SelectLine(int32_t line, int32_t xLow, int32_t xHigh) {
    SelectBetween<TTextItem>(*this, {.line = line, .box = {xLow, 0, xLow, 0}},
                             {.line = line, .box = {xHigh, 0, xHigh, 0}});
}
