/*
 * Moves the two lists of the graph between memory and their files, which share one path and differ
 * in extension.
 */
#include "recognition/tree/virtual_net.h"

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
    // The argument runs first, so vertices are written before branches, and the branches are
    // written even after an error.
    return SaveList(branches, dataPath, ".t01", SaveList(vertices, dataPath, ".t00"));
}
