// TRecognizeBufor: the characters accepted in a piece of a line, from left to right.
#pragma once

#include "foundation/records/indexed_data_set.h"
#include "recognition/tree/recognize_patch.h"

struct RecognizeItem : RecognizeNode {
    RecognizeItem* links[1] = {};
};

/// Always indexed: a range-for or Get gives the items by the centre of their span.
class TRecognizeBufor : public TPtrIndexedDataSet<RecognizeItem> {
public:
    explicit TRecognizeBufor(int32_t recordsPerBlock = 0);

    /// Where the node and a neighbour overlap by more than half the narrower one, that one goes; of equals,
    /// the left one. False, and nothing changes, when it is the node that goes.
    bool Insert(const RecognizeNode& node);

    /// Keeps its storage.
    void Clear() override;

    static int32_t CompareBySpanCentre(const RecognizeItem& a, const RecognizeItem& b);
    int32_t Compare(int32_t, const RecognizeItem& a, const RecognizeItem& b) const override {
        return CompareBySpanCentre(a, b);
    }
};
