// The glyphs of a text box: line items, which line building has placed, and text items, which are recognised.
// Both lists have one index, by line and then from left to right.
#pragma once

#include <optional>

#include "foundation/records/query_data_set.h"
#include "recognition/glyphs/class_candidates.h"
#include "recognition/glyphs/font_classes.h"
#include "recognition/glyphs/pixel_box.h"

struct TCompactObject;

TPixelBox BoxOf(const TCompactObject& object);

struct TLineItem {
    int32_t line = -1;
    TCompactObject* object = nullptr;
    TClassCandidates candidates = TClassCandidates::Open();
    int32_t fontClass = kUnknownFont;

    TLineItem* links[1] = {};
    int32_t positions[1] = {};

    /// Whether it has an object that no character has used yet.
    bool HasLiveObject() const;
};

/// How a text item was recognised.
enum class ItemType : int32_t {
    Plain = 0,
    Matched = 1,    ///< As the compact-pattern net read it.
    Corrected = 2,  ///< The corrector replaced its candidate.
    Spected = 3,    ///< Cut from leftover objects by the spector; the only type whose slant counts.
    FullStop = 101,
    Colon = 102,
    Semicolon = 103,
    Comma = 104,
    Apostrophe = 105,
    Quote = 106,
    Hyphen = 107,
    Plus = 108,
    Exclamation = 110,
    Question = 111,
};

constexpr bool IsLetterType(ItemType type) {
    return type >= ItemType::Matched && type <= ItemType::Spected;
}

/// The punctuation mark that a type stands for, and the other way round.
std::optional<char> MarkOfType(ItemType type);
std::optional<ItemType> TypeOfMark(char mark);

struct TTextItem {
    int32_t line = -1;
    /// Null for a glyph that is not one object.
    TCompactObject* object = nullptr;
    TClassCandidates candidates = {};
    int32_t fontClass = kUnknownFont;
    TPixelBox box = {};
    /// The lean in percent of the height.
    int32_t slant = 0;
    ItemType type = ItemType::Plain;
    /// Whether a new output line starts here.
    bool groupStart = false;

    TTextItem* links[1] = {};
    int32_t positions[1] = {};
};

/// Neither a live candidate nor a punctuation mark: it makes no output character.
bool IsUnresolvedGlyph(const TTextItem& item);

class TLineItemList final : public TandQueryDataSet<TLineItem> {
public:
    TLineItemList() : TandQueryDataSet(1456) {}

    int32_t Compare(int32_t index, const TLineItem& a, const TLineItem& b) const override;

    /// Starts a query for the items of a line whose middle lies in xLow..xHigh; Next walks them.
    void SelectLine(int32_t line, int32_t xLow, int32_t xHigh);
};

class TTextItemList final : public TandQueryDataSet<TTextItem> {
public:
    TTextItemList() : TandQueryDataSet(897) {}

    int32_t Compare(int32_t index, const TTextItem& a, const TTextItem& b) const override;

    /// Starts a query for the items of a line whose middle lies in xLow..xHigh; Next walks them.
    void SelectLine(int32_t line, int32_t xLow, int32_t xHigh);
};
