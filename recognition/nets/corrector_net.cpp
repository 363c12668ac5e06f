/*
 * Takes a recognised character through its net, testing pixels of the page, and lets the deepest
 * node with an opinion decide. Correct finds the entry node, WalkFrom records the nodes passed,
 * and NodeDistance judges the children on the way. Rectangles play no part in the walk; they are
 * applied afterwards, and only for the deciding node. That is when objects change state and the
 * glyph's frame grows.
 */
#include "recognition/nets/corrector_net.h"

#include "imaging/components/component_builder.h"
#include "recognition/glyphs/class_candidates.h"

namespace {

bool Decides(const TCharCorectorNode& node) {
    return node.character != kNoCharacter && node.character != 0;
}

}  // namespace

void TCharCorectorAssocNet::WalkFrom(int32_t entry, const TGlyphOnPage& glyph, TCharNodeStack& path) const {
    path.clear();
    const TCharCorectorNode* start = Graph().NodePtr(entry);
    if (!start) return;
    // The entry node goes in untested, so neither its points nor the star rule can refuse it. The
    // path holds copies of the nodes.
    path.push_back(*start);
    WalkToLeaf(*start, glyph, [&](const TStep& step) { path.push_back(*step.child); });
}

int32_t TCharCorectorAssocNet::NodeDistance(const TCharCorectorNode& node, const TGlyphOnPage& glyph) const {
    if (excludeStar_ && node.character == '*') return kNoMatch;
    switch (node.type) {
        case CorrectorNodeType::TestPoints: return TestPointMismatch(node, glyph);
        // A rectangle node fits any glyph, as its work is done after the walk.
        case CorrectorNodeType::TestRects: return 0;
        default: return kNoMatch;
    }
}

int32_t TCharCorectorAssocNet::TestPointMismatch(const TCharCorectorNode& node,
                                                 const TGlyphOnPage& glyph) const {
    const TTestPointHandle* handle = base_.handles.Stored(node.handle);
    // An empty run is refused here, which also keeps the divisor below at 1 or more.
    if (!handle || handle->first > handle->last || !handle->FitsIn(base_.testPoints.StoredCount()))
        return kNoMatch;
    int32_t misses = 0;
    for (int32_t i = handle->first; i <= handle->last; ++i) {
        const TestPoint& test = *base_.testPoints.Stored(i);
        // With a reference centre of 100 and scale of 40, x = 120 lies half a unit to the right.
        // On a glyph with centre 300 and scale 20 it becomes 310.
        const TFramePoint point = MapPoint(test.point, handle->frame, glyph.frame);
        misses += int16_t{glyph.page.IsBlack(point.x, point.y)} != test.value;
    }
    // The percentage is truncated: one miss in 12 points gives 8, two give 16, against a limit of
    // 10.
    return misses * 100 / (handle->last - handle->first + 1);
}

bool TCharCorectorAssocNet::CheckTestRects(const TCharCorectorNode& node, TGlyphFrame& frame,
                                           CompactObjManager& objects) const {
    if (node.type != CorrectorNodeType::TestRects) return false;
    const TTestPointHandle* handle = base_.handles.Stored(node.handle);
    if (!handle || !handle->FitsIn(base_.testRects.StoredCount())) return false;
    // The frame may grow between rectangles, but only at its edges. MapBox uses centre, height and
    // scale, so later rectangles still land where they would have at the start.
    for (int32_t i = handle->first; i <= handle->last; ++i)
        TakeObjectsInRect(MapBox(base_.testRects.Stored(i)->box, handle->frame, frame), frame, objects);
    // True even if no object lay in the rectangles.
    return true;
}

void TCharCorectorAssocNet::TakeObjectsInRect(TFrameBox box, TGlyphFrame& frame, CompactObjManager& objects) {
    TCompactObjects& list = objects.Objects();
    if (!list.IsIndexed()) list.Reindex();
    objects.SelectRect(box.x1, box.y1, box.x2, box.y2);
    while (TCompactObject* object = list.Next()) {
        if (!object->IsLive()) continue;
        object->state = ObjectState::Used;
        // The unary plus makes a copy, as std::min takes references and a field of a packed struct
        // may be unaligned. The copy is an int, hence the explicit uint16_t.
        frame.left = std::min<uint16_t>(+frame.left, object->left);
        frame.right = std::max<uint16_t>(+frame.right, object->right);
        frame.top = std::min<uint16_t>(+frame.top, object->top);
        frame.bottom = std::max<uint16_t>(+frame.bottom, object->bottom);
    }
}

char TCharCorector1::Correct(int32_t variant, char& character, TGlyphFrame& frame,
                             CompactObjManager& objects) {
    WalkFrom(Base().Entry(variant, character), {page_, frame}, path_);
    // Searched from the end, so a silent leaf falls back on the nearest node above it that
    // decides.
    const auto node = std::find_if(path_.rbegin(), path_.rend(), Decides);
    if (node == path_.rend()) return character;
    // A rejection is tested first, so it leaves the objects, the frame and `character` untouched.
    if (node->character != kRejectCharacter && CheckTestRects(*node, frame, objects))
        character = kNoCharacter;
    return node->character;
}
