// TPageContainer: what the layout analysis knows of a page, in pixels from its top left corner.
#pragma once

#include "foundation/records/indexed_data_set.h"

constexpr int32_t Middle(int32_t a, int32_t b) {
    return (a + b) / 2;
}

struct TPageBox {
    int32_t left, top, right, bottom;
};

struct TFotoBox : TPageBox {};

/// Right and bottom are exclusive.
struct TTextBox : TPageBox {
    /// Positions in the container's separator list, both included; 0 and -1 when the box has none.
    int32_t firstSeparator, lastSeparator;
    /// How many boxes are read before this one.
    int32_t rank;
    TTextBox* links[1];
};

/// A vertical gap in a text box that no line crosses. Bottom is exclusive.
struct TTextSeparator {
    int32_t x, top, bottom;
};

class TPageBoxList final : public TDataSet<TPageBox> {
public:
    using TDataSet::TDataSet;
};

class TFotoBoxList final : public TDataSet<TFotoBox> {
public:
    using TDataSet::TDataSet;
};

class TTextSeparatorList final : public TDataSet<TTextSeparator> {
public:
    using TDataSet::TDataSet;
};

class TTextBoxList final : public TPtrIndexedDataSet<TTextBox> {
public:
    explicit TTextBoxList(int32_t recordsPerBlock = 0)
        : TPtrIndexedDataSet(recordsPerBlock >= 1 ? recordsPerBlock : 2047) {}

    static int32_t CompareRank(const TTextBox& a, const TTextBox& b) { return CompareKeys(a.rank, b.rank); }
    int32_t Compare(int32_t, const TTextBox& a, const TTextBox& b) const override {
        return CompareRank(a, b);
    }
};

/// The analysis fills the text boxes and their separators; the other lists are only read.
struct TPageContainer {
    TPageBoxList pageBoxes{100};
    /// Get and a range-for follow the reading order once OrderTextBoxes has run.
    TTextBoxList textBoxes{100};
    TFotoBoxList pictureBoxes{100};
    TTextSeparatorList separators{8};
    TPageBoxList horizontalRules{100};
    TPageBoxList verticalRules{100};

    /// The sum of the text boxes' areas, each taken one pixel wider and taller.
    int32_t TextArea() const;

    /// Moves the ends of the rules onto the crossing rules that they miss by less than the tolerance.
    void SnapRules(int32_t tolerance);
    /// Move the sides of boxes that lie within the tolerance of a rule to just inside that rule.
    void TrimTextBoxes(int32_t tolerance);
    void TrimPageBoxes(int32_t tolerance);
};
