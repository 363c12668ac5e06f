// TRecognizePatch: the characters met on one walk of the tree, each with the cell's box as it was then.
#pragma once

#include <optional>
#include <string_view>

#include "recognition/tree/tree_records.h"

/// The winners of a step of the walk.
struct TTreeCandidates {
    static constexpr uint32_t kCapacity = 10;

    /// A node that does not fit is dropped.
    void Append(const TOCRNode& node) {
        if (count < kCapacity) nodes[count++] = node;
    }

    std::array<TOCRNode, kCapacity> nodes;
    uint32_t count = 0;
};

/// Appends as many of `more` as fit. True when there is room left.
bool MergeCandidates(TTreeCandidates& candidates, const TTreeCandidates& more);

/// A character and its box in the spector's picture.
struct RecognizeNode {
    TGlyphFrame box{};
    TTreeReading reading;
};

class TRecognizePatch : public TDataSet<RecognizeNode> {
public:
    using TDataSet::TDataSet;

    /// Keeps its storage: it is emptied before every walk.
    void Clear() override { DropRecordsFrom(0); }

    /// Appends the candidates that have a character, and leaves none.
    void TakeCandidates(TTreeCandidates& candidates, const TGlyphFrame& box);

    /// The last character of the walk; none when that is the reject mark.
    std::optional<RecognizeNode> LastValidNode() const;
};

/// How many of a path label's first 50 characters are more than the separators " ,->".
int32_t CountSignificantChars(std::string_view text);
