// The records of the decision tree's own files. Test points, test rectangles and their handles are those of
// the character corrector.
#pragma once

#include "foundation/records/list_file.h"
#include "recognition/nets/glyph_frame.h"
#include "recognition/tree/top_profile.h"

enum class TreeNodeKind : uint16_t {
    None = 0,
    /// Named by the root table. Its children are the sub-roots.
    Root = 1000,

    // Sub-roots: a walk starts at each one whose kind is that of the cell.
    StemCell = 3,
    SolidCell = 4,
    TwoRunCell = 102,
    ThreeRunCell = 103,
    FourRunCell = 104,

    // Tests.
    Points = 9,
    Profiles = 10,
    RectDensity = 18,
    RectInk = 19,
};

/// The kind of a cell whose columns hold this many runs of ink.
constexpr TreeNodeKind MultiRunKind(int32_t runs) {
    return static_cast<TreeNodeKind>(100 + runs);
}

constexpr bool IsCellKind(TreeNodeKind kind) {
    return kind == TreeNodeKind::StemCell || kind == TreeNodeKind::SolidCell ||
           (kind >= TreeNodeKind::TwoRunCell && kind <= TreeNodeKind::FourRunCell);
}

#pragma pack(push, 1)
/// What a node says of the cell that reaches it.
struct TTreeReading {
    /// As the last character of a walk: the cell is no character.
    static constexpr char kReject = '@';
    /// The node is passed over.
    static constexpr char kSkip = '*';

    bool HasCharacter() const { return character != ' ' && character != 0; }

    char character = ' ';
    /// Carried along with the character; nothing reads them.
    uint8_t hint = 0, flags = 0;
    uint16_t code = 0;
    /// In percent of the height.
    int16_t slant = 0;
};

/// The record of ".t02".
struct TOCRNode {
    TreeNodeKind kind = TreeNodeKind::None;
    int32_t vertex = -1;
    /// An index into the test headers; for a sub-root, into the handle data. -1 for none.
    int32_t testHeader = -1;
    TTreeReading reading;
};

/// The record of ".t08": a note on a sub-root, which recognition does not read.
struct THandleData {
    char name[44] = {};
    uint16_t values[3] = {};
    TGlyphFrame box{};
};
#pragma pack(pop)
static_assert(sizeof(TOCRNode) == 17 && sizeof(THandleData) == 66);

using TTopProfileList = TAllocatedFile<TTopProfile>;
using THandleDataList = TAllocatedFile<THandleData>;
