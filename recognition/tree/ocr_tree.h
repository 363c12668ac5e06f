// TOCRTree: the trained graph that names the character round a cell of the line spector.
//
// Every node below a sub-root is a test, stored in the frame of a reference box. A walk moves to the child
// that fits the cell best for as long as one fits, and point tests widen the cell's box over the character as
// it goes. The last character on the path is the answer. The files are ".t00" to ".t08".
#pragma once

#include "recognition/nets/test_records.h"
#include "recognition/tree/abs_net.h"
#include "recognition/tree/cells.h"
#include "recognition/tree/recognize_patch.h"

class TLineSpector;

class TOCRTree : public TAbsNet<TOCRNode> {
public:
    static constexpr int32_t kRows = 10;
    static constexpr int32_t kRootColumns = 10;

    TOCRTree() { ResetRoots(); }

    /// Empties the lists; the roots stay.
    void Clear() override;
    /// Stops at the first file that fails, with a message. A missing file is an empty list. A tree in which
    /// a walk might not end, or not soon, is ErrorWord::Inconsistent and keeps no roots.
    ErrorWord Load(const std::string& dataPath) override;
    ErrorWord SaveAs(const std::string& dataPath) override;

    /// No roots, and nodes marked to be skipped are skipped.
    void ResetRoots();
    ErrorWord LoadRoots(const std::string& dataPath);
    ErrorWord SaveRoots(const std::string& dataPath) const;

    /// The root of a font row for a kind of cell, or kNoVertex. Any other kind stands for solid cells.
    int32_t RootOf(int32_t row, TreeNodeKind kind) const;
    void SetRoot(int32_t row, TreeNodeKind kind, int32_t vertex);
    int32_t RootChildCount(int32_t row, TreeNodeKind kind) const;
    /// How many leading roots of row 0 are greater than 0.
    int32_t CountFirstRowRoots() const;

    bool IsUsable(const TOCRNode& node) const {
        return !skipReject_ || node.reading.character != TTreeReading::kSkip;
    }

    /// An empty record unless the node is a sub-root that has one.
    THandleData HandleDataOf(const TOCRNode& node) const;
    THandleData HandleDataOfVertex(int32_t vertex) const { return HandleDataOf(GetNode(vertex)); }

    /// One step. The child that wins joins the candidates, and the box becomes what its test made of it.
    /// When none fits: kNoVertex, and no candidates.
    int32_t BestChild(const TOCRNode& node, TTreeCandidates& candidates, const TLineSpector& spector,
                      TGlyphFrame& box, int32_t& bestMismatch) const;

    /// The walk from a sub-root, which appends the characters on its path to the patch.
    void RecogniseCell(int32_t start, TGlyphFrame box, const TLineSpector& spector,
                       TRecognizePatch& patch) const;

    TTestPointList testPoints;
    TTestPointHandleList testHeaders;
    TTopProfileList profiles;
    TTestRectList testRects;
    THandleDataList handleData{300};

private:
    bool skipReject_;
    std::array<int32_t, kRows * kRootColumns> roots_;
};

/// The box with which the walk over a cell starts. Its centre and height are the frame of all the tests.
TGlyphFrame CellBox(const TStemCell& cell);
TGlyphFrame CellBox(const TColumnCell& cell);
TGlyphFrame CellBox(const TSegmentCell& cell);
