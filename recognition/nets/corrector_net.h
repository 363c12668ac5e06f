// The character corrector: looks at the page once more for a recognised character, and lets it stand,
// replaces it or rejects it. It is also what joins a dot or an accent to its letter.
#pragma once

#include "imaging/image/bmp_scan.h"
#include "recognition/nets/assoc_net.h"
#include "recognition/nets/corrector_base.h"

class CompactObjManager;

/// The nodes of one walk, from the entry node on.
using TCharNodeStack = std::vector<TCharCorectorNode>;

/// A glyph as the tests see it.
struct TGlyphOnPage {
    const TBMPScanDriver& page;
    TGlyphFrame frame;
};

class TCharCorectorAssocNet : public TABSAssocNet<TCharCorectorAssocNet, TCharCorectorNode> {
public:
    /// With `excludeStar`, a child whose character is '*' is never entered.
    explicit TCharCorectorAssocNet(const TCharCorectorDataBase& base, bool excludeStar = true)
        : TABSAssocNet(base.graph), base_(base), excludeStar_(excludeStar) {}

    /// Replaces `path`; it is empty when there is no such entry node.
    void WalkFrom(int32_t entry, const TGlyphOnPage& glyph, TCharNodeStack& path) const;

    int32_t NodeDistance(const TCharCorectorNode& node, const TGlyphOnPage& glyph) const;
    static constexpr int32_t MaxDistance(const TCharCorectorNode&) { return 10; }

    /// The percentage of the node's points that do not have their expected colour; 100 when it has none.
    int32_t TestPointMismatch(const TCharCorectorNode& node, const TGlyphOnPage& glyph) const;

    /// Takes the objects in each of the node's rectangles. False unless it is a rectangle node with a handle.
    bool CheckTestRects(const TCharCorectorNode& node, TGlyphFrame& frame, CompactObjManager& objects) const;

    /// The live objects that lie wholly inside become used, and the frame's edges grow over them.
    static void TakeObjectsInRect(TFrameBox box, TGlyphFrame& frame, CompactObjManager& objects);

protected:
    const TCharCorectorDataBase& Base() const { return base_; }

private:
    const TCharCorectorDataBase& base_;
    bool excludeStar_;
};

/// The corrector over one page image, which its owner keeps alive.
class TCharCorector1 : public TCharCorectorAssocNet {
public:
    TCharCorector1(const TCharCorectorDataBase& base, HGLOBAL pageImage, bool excludeStar = true)
        : TCharCorectorAssocNet(base, excludeStar), page_(pageImage) {}

    /// The character of the deepest node on the glyph's path that has one, which may be kRejectCharacter, or
    /// else `character` itself. When a rectangle node decides, it takes its objects into `frame` and blanks
    /// `character`, so that the caller sees a change even where the answer is what it asked about.
    char Correct(int32_t variant, char& character, TGlyphFrame& frame, CompactObjManager& objects);

private:
    TBMPScanDriver page_;
    TCharNodeStack path_;  ///< Kept so that a walk allocates nothing.
};
