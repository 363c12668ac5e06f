#include "recognition/tree/virtual_net.h"

void TBranchList::InsertAt(int32_t position, TBranch branch) {
    const int32_t count = StoredCount();
    if (position < 0 || position > count || !GrowTo(count)) return;
    for (int32_t place = count; place > position; --place) *Address(place) = *Address(place - 1);
    *Address(position) = branch;
}

void TVirtualNet::Clear() {
    vertices.Reset();
    branches.Reset();
}

ErrorWord TVirtualNet::Load(const std::string& dataPath) {
    vertices.Open(ChangeExtension(dataPath, ".t00"));
    if (vertices.Error() != ErrorWord::None) return vertices.Error();
    branches.Open(ChangeExtension(dataPath, ".t01"));
    return branches.Error();
}

ErrorWord TVirtualNet::Save() {
    // A copy, because saving renames the vertex list.
    const std::string dataPath = vertices.FileName();
    return dataPath.empty() ? ErrorWord::WriteFailed : SaveAs(dataPath);
}

ErrorWord TVirtualNet::SaveAs(const std::string& dataPath) {
    return SaveList(branches, dataPath, ".t01", SaveList(vertices, dataPath, ".t00"));
}

bool TVirtualNet::AddBranch(int32_t source, int32_t target) {
    if (!vertices.Stored(source) || !vertices.Stored(target)) return false;
    const int32_t count = branches.StoredCount();
    int32_t position = 0;
    while (position < count && branches.Stored(position)->source != source) ++position;
    while (position < count && branches.Stored(position)->source == source) ++position;
    branches.InsertAt(position, {source, target});
    return RebuildVertexRanges();
}

bool TVirtualNet::RebuildVertexRanges() {
    const int32_t count = branches.StoredCount();
    for (int32_t position = 0; position < count;) {
        const int32_t source = branches.Stored(position)->source;
        TVertex* vertex = vertices.Stored(source);
        if (!vertex) return false;
        vertex->first = position;
        while (position < count && branches.Stored(position)->source == source) ++position;
        vertex->last = position - 1;
    }
    return true;
}

int32_t TVirtualNet::ChildCount(int32_t vertex) const {
    const TVertex* range = vertices.Stored(vertex);
    if (!range) return -1;
    if (range->first < 0 || range->last < range->first) return 0;
    return static_cast<int32_t>(std::min<int64_t>(int64_t{range->last} - range->first + 1, INT32_MAX));
}
