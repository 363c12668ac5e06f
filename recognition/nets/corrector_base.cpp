/*
 * Builds, looks up and stores the data of the character corrector. A variant and a character lead
 * through the entry table to a node of the graph. The node's handle names a run of points or
 * rectangles in one of two lists, together with the frame in which they were taken. Adding a node
 * therefore stores tests first, then the handle, then the node. Loading and saving use the same
 * six files in the same order.
 */
#include "recognition/nets/corrector_base.h"

#include "foundation/code_page.h"

namespace {

constexpr std::string_view kEntryFile = ".0cc";
constexpr std::string_view kNodeFile = ".1cc";
constexpr std::string_view kBranchFile = ".2cc";
constexpr std::string_view kPointFile = ".3cc";
constexpr std::string_view kRectFile = ".4cc";
constexpr std::string_view kHandleFile = ".5cc";

/// Each letter shares the slot of the sign below it.
constexpr std::string_view kSharingLetters = "łŃśńćĆÓŚóŁ"_cp;
// Paired by position, so both strings need the same length with one char per letter. For example
// ś, at position 2, gets '#' and with it slot 35 - 32 = 3.
constexpr std::string_view kSharedSigns = " !#%*:;^`~";

/// Returns the position of the new handle.
template <class Test>
int32_t AddTests(TTestPointHandleList& handles, TDataSet<Test>& list, const TGlyphFrame& frame,
                 std::span<const Test> tests) {
    // Both ends of the run are inclusive: three tests added to a list of 12 give 12 to 14. Without
    // tests, `last` is one less than `first`, which TestPointMismatch takes as no match.
    const int32_t first = list.Count();
    for (const Test& test : tests) list.Append(test);
    return handles.Append({first, list.Count() - 1, frame}) ? handles.Count() - 1 : kNoIndex;
}

}  // namespace

std::optional<int32_t> CorrectorSlot(char character) {
    // This covers slots 0 to 94. A byte above 127 fails the test whether char is signed or not,
    // and goes on to the letters.
    if (character >= ' ' && character <= '~') return character - ' ';
    const size_t letter = kSharingLetters.find(character);
    if (letter == std::string_view::npos) return std::nullopt;
    return kSharedSigns[letter] - ' ';
}

void TCharCorectorDataBase::InitEntries() {
    // kNoIndex leads to no node, so the walk has an empty path and the character stands.
    for (auto& row : entries) row.fill(kNoIndex);
}

int32_t TCharCorectorDataBase::Entry(int32_t variant, char character) const {
    const auto slot = CorrectorSlot(character);
    // Both checks come before the subscripts, as neither index is known to be in range until then.
    return slot && IsTrainedFont(variant) ? entries[variant][*slot] : kNoIndex;
}

// Setting a letter also sets the sign that shares its slot: an entry for ś replaces the one for
// '#'.
bool TCharCorectorDataBase::SetEntry(int32_t variant, char character, int32_t node) {
    const auto slot = CorrectorSlot(character);
    if (!slot || !IsTrainedFont(variant)) return false;
    entries[variant][*slot] = node;
    return true;
}

int32_t TCharCorectorDataBase::AddPointNode(int32_t parent, char character, const TGlyphFrame& frame,
                                            std::span<const TestPoint> points) {
    // AddNode fills in index, first and last. If the handle could not be stored, the node carries
    // kNoIndex and never matches as a child.
    return graph.AddNode(parent, {.character = character,
                                  .type = CorrectorNodeType::TestPoints,
                                  .handle = AddTests(handles, testPoints, frame, points)});
}

int32_t TCharCorectorDataBase::AddRectNode(int32_t parent, char character, const TGlyphFrame& frame,
                                           std::span<const TestRect> rects) {
    // The type alone tells a reader which list the handle's positions belong to, so it must agree
    // with the list filled here.
    return graph.AddNode(parent, {.character = character,
                                  .type = CorrectorNodeType::TestRects,
                                  .handle = AddTests(handles, testRects, frame, rects)});
}

ErrorWord TCharCorectorDataBase::Load(std::string_view dataPath) {
    // Entries and handles are not compared here with the lists they point into. NodePtr answers
    // null for a missing entry node, and the corrector checks each handle's range before using it.
    return FirstError([&] { return LoadTable(WritableBytesOf(entries), dataPath, kEntryFile); },
                      [&] { return graph.Load(dataPath, kNodeFile, kBranchFile); },
                      [&] { return LoadList(testPoints, dataPath, kPointFile); },
                      [&] { return LoadList(testRects, dataPath, kRectFile); },
                      [&] { return LoadList(handles, dataPath, kHandleFile); });
}

ErrorWord TCharCorectorDataBase::SaveAs(std::string_view dataPath) {
    return FirstError([&] { return SaveTable(BytesOf(entries), dataPath, kEntryFile); },
                      [&] { return graph.SaveAs(dataPath, kNodeFile, kBranchFile); },
                      [&] { return SaveList(testPoints, dataPath, kPointFile); },
                      [&] { return SaveList(testRects, dataPath, kRectFile); },
                      [&] { return SaveList(handles, dataPath, kHandleFile); });
}
