// The graph under the decision tree: vertices that name their range of branches, and nothing else.
//
// The branch list is grouped by source, as in every graph of the recogniser (TBranchRanges). A position that
// names no record is never an error: it has no children.
#pragma once

#include <string>

#include "foundation/data_path.h"
#include "foundation/records/list_file.h"
#include "recognition/nets/branch_ranges.h"

constexpr int32_t kNoVertex = kNoIndex;

#pragma pack(push, 1)
/// The positions of the vertex's first and last branch; -1 without branches.
struct TVertex {
    int32_t first = -1, last = -1;
};
#pragma pack(pop)
static_assert(sizeof(TVertex) == 8);

using TVertexList = TAllocatedFile<TVertex>;

class TVirtualNet {
public:
    virtual ~TVirtualNet() = default;

    virtual void Clear();
    /// Reads ".t00" and ".t01" and stops at the first error. A missing file is an empty list.
    virtual ErrorWord Load(const std::string& dataPath);
    /// Under the name that the net was last loaded from or saved as; a net without one is not saved.
    ErrorWord Save();
    /// Writes all the files, and returns the first error.
    virtual ErrorWord SaveAs(const std::string& dataPath);

    /// Null when the list cannot grow.
    TVertex* AddVertex() { return vertices.Append({}); }
    /// The target becomes the source's last child. False when either vertex does not exist.
    bool AddBranch(int32_t source, int32_t target) { return Ranges().AddBranch(source, target); }
    /// False when a branch comes from a vertex that does not exist.
    bool RebuildVertexRanges() { return Ranges().RebuildBranchRanges(); }
    /// See TBranchRanges::IsSound.
    bool HasSoundRanges() const { return Ranges().IsSound(); }

    /// The k-th child, counted from 0, or kNoVertex.
    int32_t ChildOf(int32_t vertex, int32_t k) const { return Ranges().BranchTarget(vertex, k); }

    /// -1 for a vertex that does not exist.
    int32_t ChildCount(int32_t vertex) const { return Ranges().ChildCount(vertex); }

    TVertexList vertices{3855};
    TStandardBranchList branches{8191};

protected:
    TBranchRanges<TVertexList, TStandardBranchList> Ranges() { return {vertices, branches}; }
    TBranchRanges<const TVertexList, const TStandardBranchList> Ranges() const {
        return {vertices, branches};
    }

    /// Writes one more list. Returns the error so far, or else this list's.
    template <class List>
    static ErrorWord SaveList(List& list, const std::string& dataPath, std::string_view extension,
                              ErrorWord earlier = ErrorWord::None) {
        list.SaveAs(ChangeExtension(dataPath, extension));
        return earlier != ErrorWord::None ? earlier : list.Error();
    }
};
