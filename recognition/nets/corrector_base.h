// The knowledge base of the character corrector: for a font variant and a recognised character, the entry
// into a net whose nodes test pixels of the page and take in the objects that lie in rectangles.
#pragma once

#include <optional>

#include "recognition/glyphs/font_classes.h"
#include "recognition/nets/indexed_net.h"
#include "recognition/nets/test_records.h"

enum class CorrectorNodeType : uint16_t { None = 0, TestPoints = 9, TestRects = 18 };

#pragma pack(push, 1)
struct TCharCorectorNode {
    char character = 0;  ///< ' ' and 0 decide nothing; kRejectCharacter rejects; any other is the correction.
    CorrectorNodeType type = CorrectorNodeType::None;
    int32_t index = kNoIndex;
    int32_t handle = kNoIndex;  ///< Its tests, in the handle list.
    int32_t first = kNoIndex, last = kNoIndex;
};
#pragma pack(pop)
static_assert(sizeof(TCharCorectorNode) == 19);

using TCharCorectorNodeList = TAllocatedFile<TCharCorectorNode>;

constexpr int32_t kCorrectorSlots = 95;

/// A character's column of the entry table. Ten Polish letters share theirs with a sign: ł ' ', Ń '!', ś '#',
/// ń '%', ć '*', Ć ':', Ó ';', Ś '^', ó '`', Ł '~'. Nothing for any other character outside ' ' to '~'.
std::optional<int32_t> CorrectorSlot(char character);

class TCharCorectorDataBase {
public:
    std::array<std::array<int32_t, kCorrectorSlots>, kFontClasses> entries;  ///< ".0cc"
    TLongIndexedNetDataBase<TCharCorectorNode> graph;                        ///< ".1cc" and ".2cc"
    TTestPointList testPoints;                                               ///< ".3cc"
    TTestRectList testRects;                                                 ///< ".4cc"
    TTestPointHandleList handles;                                            ///< ".5cc"

    TCharCorectorDataBase() { InitEntries(); }

    /// No character has an entry.
    void InitEntries();

    /// The entry node; kNoIndex also for a variant outside 0 to 3 and a character without a slot.
    int32_t Entry(int32_t variant, char character) const;
    /// False when there is no such variant or slot.
    bool SetEntry(int32_t variant, char character, int32_t node);

    /// Each appends a node, as a root when there is no such parent, with tests that are given in `frame`, and
    /// returns its index.
    int32_t AddPointNode(int32_t parent, char character, const TGlyphFrame& frame,
                         std::span<const TestPoint> points);
    int32_t AddRectNode(int32_t parent, char character, const TGlyphFrame& frame,
                        std::span<const TestRect> rects);

    /// Stops at the first file that fails. A missing file is skipped.
    ErrorWord Load(std::string_view dataPath);
    ErrorWord SaveAs(std::string_view dataPath);
};
