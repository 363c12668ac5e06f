#include "recognition/tree/tree_check.h"

#include <vector>

#include "recognition/tree/ocr_tree.h"

namespace {

/// Children tried and test records read, over all the walks of one cell.
constexpr int64_t kMaxWork = 1 << 18;

constexpr int32_t kUnvisited = -1;
constexpr int32_t kOnPath = -2;

int64_t TestWork(const TOCRTree& tree, const TOCRNode& node) {
    const TTestPointHandle* header =
        IsCellKind(node.kind) ? nullptr : tree.testHeaders.Stored(node.testHeader);
    return 1 + (header ? std::max<int64_t>(int64_t{header->last} - header->first + 1, 0) : 0);
}

/// A vertex on the path of the search, with what is known of its children so far.
struct TVisit {
    /// Every child is tested and one is entered, but every sub-root is walked.
    void AddChild(const TOCRTree& tree, const TOCRNode& child, int32_t workBelow) {
        everyChild += TestWork(tree, child) + (IsCellKind(child.kind) ? workBelow : 0);
        if (!IsCellKind(child.kind)) dearestChild = std::max<int64_t>(dearestChild, workBelow);
        ++nextChild;
    }
    int64_t Work() const { return everyChild + dearestChild; }

    int32_t vertex;
    int32_t nextChild = 0;
    int64_t everyChild = 0, dearestChild = 0;
};

/// Depth first and without recursion, since a damaged tree may be as deep as it is large. The ranges must be
/// sound: every child is a vertex, and none is met again while it is on the path.
bool MeasureWork(const TOCRTree& tree, int32_t start, std::vector<int32_t>& work, std::vector<TVisit>& path) {
    work[start] = kOnPath;
    path.push_back({start});
    while (!path.empty()) {
        TVisit& visit = path.back();
        if (visit.Work() > kMaxWork) return false;
        const int32_t child = tree.ChildOf(visit.vertex, visit.nextChild);
        if (child == kNoVertex) {
            work[visit.vertex] = static_cast<int32_t>(visit.Work());
            path.pop_back();
        } else if (work[child] == kUnvisited) {
            work[child] = kOnPath;
            path.push_back({child});
        } else {
            visit.AddChild(tree, tree.GetNode(child), work[child]);
        }
    }
    return true;
}

}  // namespace

bool AllWalksEndSoon(const TOCRTree& tree) {
    if (!tree.HasSoundRanges()) return false;
    std::vector<int32_t> work(tree.vertices.StoredCount(), kUnvisited);
    std::vector<TVisit> path;
    for (int32_t vertex = 0; vertex < std::ssize(work); ++vertex) {
        const TOCRNode* node = tree.NodeAt(vertex);
        if (node && node->vertex != vertex && node->vertex != kNoVertex) return false;
        if (work[vertex] == kUnvisited && !MeasureWork(tree, vertex, work, path)) return false;
    }
    return true;
}
