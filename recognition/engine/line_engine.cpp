#include "recognition/engine/line_engine.h"

#include "foundation/progress.h"
#include "imaging/components/compact_streams.h"
#include "imaging/layout/line_order.h"
#include "recognition/engine/class_propagation.h"
#include "recognition/engine/glyph_corrector.h"
#include "recognition/engine/stage_steps.h"

namespace {

/// Anything smaller is a dot, an accent or a mark, and is left to the later stages.
constexpr int32_t kMinGlyphPixels = 30, kMinGlyphHeight = 16;
/// Anything thinner is a rule.
constexpr int32_t kMaxHeightInWidths = 30;
/// A line takes sparser glyphs than it may start with.
constexpr int32_t kSparsenessToJoin = 10, kSparsenessToStart = 6;
constexpr int32_t kMaxGapInLineHeights = 6;
/// An object taller than so many line heights closes the lines that it crosses.
constexpr int32_t kCrossingLineHeights = 3;
constexpr int32_t kObjectsPerReport = 20;

/// What the corrector is asked about a glyph that is not recognised yet.
constexpr char kUnreadCharacter = '?';

}  // namespace

void TLineOcrEngine::RunStage(OcrStage stage) {
    if (stage == OcrStage::BuildLines) BuildLines();
    if (stage == OcrStage::PropagateClasses) PropagateClasses();
}

void TLineOcrEngine::BuildLines() {
    TGlyphCorrector corrector(bound_);
    TCompactObjects& objects = bound_.stream->Objects();
    objects.Reindex();

    // By position and not by the list's cursor, which the corrector's queries move.
    const int32_t count = objects.IndexCount(TCompactObjects::kByLeft);
    TProgressLevel level(bound_.progress, count);
    for (int32_t position = 0; position < count; ++position) {
        TCompactObject& object = *objects.RecordAt(TCompactObjects::kByLeft, position);
        if (TCompactStream::Filter(object, ObjectState::Live, kMinGlyphPixels) ||
            object.state == ObjectState::Separator) {
            PlaceObject(object, corrector);
        }
        if (position % kObjectsPerReport != 0) continue;
        if (level.IsCancelled()) return;
        level.Report(position);
    }
    lineItems_.Reindex();
    level.Report(count);
}

void TLineOcrEngine::PlaceObject(TCompactObject& object, TGlyphCorrector& corrector) {
    TLineHeader* best = nullptr;
    TClassCandidates bestClasses;
    int32_t bestGap = bound_.stream->Clip().right;
    for (TLineHeader& line : lines_.InStorageOrder()) {
        if (bestGap <= 0) break;
        const int32_t gap = object.left - line.box.x2;
        if (gap >= bestGap) continue;
        if (const auto classes = FitsLine(line, object)) {
            best = &line;
            bestClasses = *classes;
            bestGap = gap;
        }
    }
    if (best) return AppendItem(*best, object, bestClasses);

    for (TLineHeader& line : lines_.InStorageOrder()) {
        if (!IsCrossed(line, object)) continue;
        line.closed = true;
        line.closeX = object.left;
    }
    StartLine(object, corrector);
}

std::optional<TClassCandidates> TLineOcrEngine::FitsLine(const TLineHeader& line,
                                                         const TCompactObject& object) const {
    if (line.closed || !line.last || !line.last->object) return std::nullopt;
    const TCompactObject& last = *line.last->object;
    if (!TouchVertically(object, last)) return std::nullopt;
    if (object.left - last.right > kMaxGapInLineHeights * line.box.Height()) return std::nullopt;
    if (!IsPlausibleGlyph(object, kSparsenessToJoin)) return std::nullopt;

    TClassCandidates byLast = TClassCandidates::Open(), byPrevious = byLast;
    if (!CheckItem(*line.last, object, byLast)) return std::nullopt;
    if (line.previous && !CheckItem(*line.previous, object, byPrevious)) return std::nullopt;
    return AndClassCandidates(byLast, byPrevious);
}

bool TLineOcrEngine::CheckItem(const TLineItem& item, const TCompactObject& object,
                               TClassCandidates& classes) const {
    return item.object && CheckRelation(BoxOf(*item.object), item.candidates, BoxOf(object), classes,
                                        WhenNoneLeft::LeaveEmpty);
}

bool TLineOcrEngine::IsPlausibleGlyph(const TCompactObject& object, int32_t sparseness) {
    return object.IsLive() && object.pixelCount >= kMinGlyphPixels && object.Height() >= kMinGlyphHeight &&
           object.Height() <= kMaxHeightInWidths * object.Width() &&
           int64_t{object.Height()} * object.Width() / sparseness <= object.pixelCount;
}

bool TLineOcrEngine::IsCrossed(const TLineHeader& line, const TCompactObject& object) {
    if (line.closed || object.bottom < line.box.y1 || object.top > line.box.y2) return false;
    return object.state == ObjectState::Separator ||
           object.Height() > kCrossingLineHeights * line.box.Height();
}

void TLineOcrEngine::StartLine(TCompactObject& object, TGlyphCorrector& corrector) {
    if (!IsPlausibleGlyph(object, kSparsenessToStart)) return;
    if (corrector.Ask(0, kUnreadCharacter, BoxOf(object)).character == kRejectCharacter) return;

    if (TLineHeader* line = lines_.Append({.number = lines_.StoredCount(), .box = BoxOf(object)}))
        AppendItem(*line, object, TClassCandidates::Open());
}

void TLineOcrEngine::AppendItem(TLineHeader& line, TCompactObject& object,
                                const TClassCandidates& candidates) {
    if (!object.IsLive()) return;
    TLineItem* item = lineItems_.Append({.line = line.number, .object = &object, .candidates = candidates});
    if (!item) return;
    line.previous = std::exchange(line.last, item);
    line.box.Enclose(BoxOf(object));
    line.itemWidth += object.Width();
}

void TLineOcrEngine::PropagateClasses() {
    EnsureIndexed(lineItems_);
    for (const TLineHeader& line : lines_.InStorageOrder()) NarrowLine(line);
}

void TLineOcrEngine::NarrowLine(const TLineHeader& line) {
    NarrowItems(WithLiveCandidate(LineItemsOf(line)));
}

void TLineOcrEngine::NarrowItems(const std::vector<TLineItem*>& items) {
    SpreadCertainClasses(items, Sweep::RightToLeft,
                         [this](TLineItem& known, TLineItem& target) { NarrowPair(known, target); });
}

void TLineOcrEngine::NarrowPair(TLineItem& known, TLineItem& target) {
    if (!known.object) known.candidates = {};
    if (!target.object) target.candidates = {};
    if (known.object && target.object)
        NarrowCandidates(BoxOf(*known.object), known.candidates, BoxOf(*target.object), target.candidates);
}
