// The decision tree's files and roots.
#include "recognition/tree/ocr_tree.h"

#include "foundation/code_page.h"
#include "foundation/message_box.h"
#include "recognition/tree/tree_check.h"

namespace {

constexpr std::string_view kGraphFiles = "t00, t01, t02";

// No kind maps to columns 5 to 9, yet they are saved and loaded with the rest of the row.
int32_t RootColumn(TreeNodeKind kind) {
    switch (kind) {
        case TreeNodeKind::TwoRunCell: return 1;
        case TreeNodeKind::ThreeRunCell: return 2;
        case TreeNodeKind::FourRunCell: return 3;
        case TreeNodeKind::StemCell: return 4;
        default: return 0;
    }
}

bool IsRow(int32_t row) {
    return row >= 0 && row < TOCRTree::kRows;
}

ErrorWord Reported(ErrorWord error, std::string_view files) {
    if (error != ErrorWord::None) ShowMessage("błąd podczas otwierania pliku"_cp, files);
    return error;
}

}  // namespace

void TOCRTree::Clear() {
    TAbsNet::Clear();
    testHeaders.Reset();
    testPoints.Reset();
    testRects.Reset();
    profiles.Reset();
    handleData.Reset();
}

ErrorWord TOCRTree::Load(const std::string& dataPath) {
    ErrorWord error = Reported(TAbsNet::Load(dataPath), kGraphFiles);
    const auto open = [&](auto& list, std::string_view extension) {
        // After the first failure the remaining calls do nothing, so one message is shown and the
        // first error is returned.
        if (error != ErrorWord::None) return;
        list.Open(ChangeExtension(dataPath, extension));
        error = Reported(list.Error(), extension);
    };
    open(testPoints, ".t03");
    open(testHeaders, ".t04");
    open(testRects, ".t06");
    open(profiles, ".t05");
    open(handleData, ".t08");
    if (error != ErrorWord::None) return error;

    // The old roots go before the check, so that a graph which fails it has no vertex left from
    // which a walk could start.
    ResetRoots();
    if (!AllWalksEndSoon(*this)) return Reported(ErrorWord::Inconsistent, kGraphFiles);
    return Reported(LoadRoots(dataPath), ".t07");
}

ErrorWord TOCRTree::SaveAs(const std::string& dataPath) {
    ErrorWord error = TAbsNet::SaveAs(dataPath);
    error = SaveList(testPoints, dataPath, ".t03", error);
    error = SaveList(testHeaders, dataPath, ".t04", error);
    error = SaveList(profiles, dataPath, ".t05", error);
    error = SaveList(testRects, dataPath, ".t06", error);
    error = SaveList(handleData, dataPath, ".t08", error);
    // The roots are written even when an earlier list has failed, but their error is returned only
    // if nothing before them went wrong.
    const ErrorWord rootsError = SaveRoots(dataPath);
    return error != ErrorWord::None ? error : rootsError;
}

// The constructor relies on this to give both members their first values, as neither has an
// initialiser.
void TOCRTree::ResetRoots() {
    roots_.fill(kNoVertex);
    skipReject_ = true;
}

ErrorWord TOCRTree::LoadRoots(const std::string& dataPath) {
    TAllocatedFile<int32_t> list(kRows * kRootColumns);
    list.Open(ChangeExtension(dataPath, ".t07"));
    if (list.Error() != ErrorWord::None) return list.Error();
    // A shorter file sets only the leading roots and the others keep their values: 50 entries fill
    // rows 0 to 4. Entries past the hundredth are ignored.
    std::copy_n(list.begin(), std::min(list.Count(), kRows * kRootColumns), roots_.begin());
    return ErrorWord::None;
}

ErrorWord TOCRTree::SaveRoots(const std::string& dataPath) const {
    TAllocatedFile<int32_t> list(kRows * kRootColumns);
    for (const int32_t root : roots_) list.Append(root);
    return SaveList(list, dataPath, ".t07");
}

int32_t TOCRTree::RootOf(int32_t row, TreeNodeKind kind) const {
    // Rows lie one after another, so the stem root of row 2 is at 2 * 10 + 4 = 24.
    return IsRow(row) ? roots_[row * kRootColumns + RootColumn(kind)] : kNoVertex;
}

void TOCRTree::SetRoot(int32_t row, TreeNodeKind kind, int32_t vertex) {
    if (IsRow(row)) roots_[row * kRootColumns + RootColumn(kind)] = vertex;
}

int32_t TOCRTree::RootChildCount(int32_t row, TreeNodeKind kind) const {
    const TOCRNode* root = NodeAt(RootOf(row, kind));
    // A root entry may name a vertex of another kind, whose children are not sub-roots; it counts
    // as having none.
    return root && root->kind == TreeNodeKind::Root ? ChildCount(*root) : 0;
}

int32_t TOCRTree::CountFirstRowRoots() const {
    // Roots of 12, 40, 0 and 7 give 2, since the count ends at the first gap. Vertex 0 ends it
    // too, although TOCRSpector accepts 0 as a root.
    int32_t count = 0;
    while (count < kRootColumns && roots_[count] > 0) ++count;
    return count;
}

THandleData TOCRTree::HandleDataOf(const TOCRNode& node) const {
    // In a sub-root testHeader is an index into handleData, while the test nodes use the same
    // field for testHeaders. The kind must therefore be checked before the lookup.
    const THandleData* data = IsCellKind(node.kind) ? handleData.Stored(node.testHeader) : nullptr;
    return data ? *data : THandleData{};
}
