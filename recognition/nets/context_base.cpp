/*
 * Prepares the tables that name the root nodes of the context nets, and moves them and the graph
 * between memory and files that share one data path. The constructors empty every record and label
 * those in use, and loading may then put stored tables over them. Tables go before the graph, and
 * the first error ends the chain.
 */
#include "recognition/nets/context_base.h"

#include "foundation/code_page.h"

namespace {

constexpr std::string_view kRelationFile = ".0lk";
constexpr std::string_view kNodeFile = ".1lk";
constexpr std::string_view kBranchFile = ".2lk";
constexpr std::string_view kClassRootFile = ".3lk";

// Labels go in by position, so their order must be that of Relation or of the vertical classes,
// and the table must be at least as long as the list. Records behind the last label stay nameless
// with kNoIndex.
template <class Record>
void InitTable(std::span<Record> table, std::initializer_list<std::string_view> labels) {
    std::ranges::fill(table, Record{});
    auto record = table.begin();
    for (const std::string_view label : labels)
        SetField((record++)->name, "relation : " + std::string(label));
}

}  // namespace

void TKontekstDataBase::InitRelationNames() {
    InitTable<TRelationRecord>(relations, {"xx", "ab", "ba", "ap", "pa", "bp", "pb", "aj", "ja"});
}

ErrorWord TKontekstDataBase::LoadRelations(std::string_view dataPath) {
    // The bytes are the records as they lie in memory, 40 × 26 = 1040, so a change to
    // TRelationRecord changes the file format.
    return LoadTable(WritableBytesOf(relations), dataPath, kRelationFile);
}

ErrorWord TKontekstDataBase::LoadGraph(std::string_view dataPath) {
    return graph.Load(dataPath, kNodeFile, kBranchFile);
}

ErrorWord TPageKontekstDataBase::Load(std::string_view dataPath) {
    return FirstError([&] { return LoadRelations(dataPath); }, [&] { return LoadGraph(dataPath); });
}

void TLineKontekstDataBase::InitClassRoots() {
    InitTable<TClassRootRecord>(classRoots, {"a ...", "p ...", "b ...", "j ...", "Ś ..."_cp});
}

ErrorWord TLineKontekstDataBase::Load(std::string_view dataPath) {
    // If the graph fails, the roots read before it stay, but without branches no walk leaves its
    // root and no relation holds.
    return FirstError([&] { return LoadRelations(dataPath); },
                      [&] { return LoadTable(WritableBytesOf(classRoots), dataPath, kClassRootFile); },
                      [&] { return LoadGraph(dataPath); });
}

ErrorWord TLineKontekstDataBase::SaveAs(std::string_view dataPath) {
    return FirstError([&] { return SaveTable(BytesOf(relations), dataPath, kRelationFile); },
                      [&] { return SaveTable(BytesOf(classRoots), dataPath, kClassRootFile); },
                      [&] { return graph.SaveAs(dataPath, kNodeFile, kBranchFile); });
}
