// The walk of the decision tree over one cell.
#include "recognition/tree/node_tests.h"

namespace {

/// Worse than any test of a sound tree.
constexpr int32_t kNoChildYet = 200;

// An unknown kind gets the value that BestChild starts from, and since a child must be strictly
// better to win, it is never chosen.
int32_t Mismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector, TGlyphFrame& box) {
    switch (node.kind) {
        case TreeNodeKind::Points: return TestPointsMismatch(tree, node, spector, box);
        case TreeNodeKind::Profiles: return TopProfileMismatch(tree, node, spector, box);
        case TreeNodeKind::RectDensity: return TestRectDensityMismatch(tree, node, spector, box);
        case TreeNodeKind::RectInk: return TestRectCountMismatch(tree, node, spector, box);
        default: return kNoChildYet;
    }
}

}  // namespace

// The foot may lie on either side of the top, so the edges are put in order.
TGlyphFrame CellBox(const TStemCell& cell) {
    return TGlyphFrame::FromEdges(std::min(cell.x, cell.footX), std::max(cell.x, cell.footX), cell.top,
                                  cell.bottom);
}

TGlyphFrame CellBox(const TColumnCell& cell) {
    return TGlyphFrame::FromEdges(cell.x, cell.x, cell.top, cell.bottom);
}

TGlyphFrame CellBox(const TSegmentCell& cell) {
    return TGlyphFrame::FromEdges(cell.first, cell.last, cell.top, cell.bottom);
}

int32_t TOCRTree::BestChild(const TOCRNode& node, TTreeCandidates& candidates, const TLineSpector& spector,
                            TGlyphFrame& box, int32_t& bestMismatch) const {
    TOCRNode best;
    TGlyphFrame bestBox = box;
    bestMismatch = kNoChildYet;
    // The first child with a mismatch below kDecisiveMismatch ends the search, so the order of the
    // children matters: later ones are not even tested.
    for (int32_t k = 0; bestMismatch >= kDecisiveMismatch;) {
        const TOCRNode child = NextChild(node, k);
        // NextChild moves k itself, and -1 says that no child was left.
        if (k == -1) break;
        if (!IsUsable(child)) continue;
        // Each test works on its own copy, as it may change the box; only the winner's box is
        // kept.
        TGlyphFrame childBox = box;
        const int32_t mismatch = Mismatch(*this, child, spector, childBox);
        if (mismatch >= bestMismatch) continue;
        best = child;
        bestBox = childBox;
        bestMismatch = mismatch;
    }
    if (bestMismatch > kMaxMismatch) {
        candidates.count = 0;
        return kNoVertex;
    }
    candidates.Append(best);
    box = bestBox;
    return best.vertex;
}

void TOCRTree::RecogniseCell(int32_t start, TGlyphFrame box, const TLineSpector& spector,
                             TRecognizePatch& patch) const {
    TTreeCandidates candidates;
    int32_t mismatch = 0;
    // Has no step counter: it relies on a tree that passed AllWalksEndSoon, as a cycle could keep
    // it going for ever.
    for (int32_t vertex = start; vertex != kNoVertex;) {
        vertex = BestChild(GetNode(vertex), candidates, spector, box, mismatch);
        // Comes after BestChild, so that a character is stored with the box that its own test
        // left.
        patch.TakeCandidates(candidates, box);
    }
}
