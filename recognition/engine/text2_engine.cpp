/*
 * Runs the two recovery stages, finds the objects they work on and hands over what they read. A
 * stage gathers its new items in the private lists while it walks the lines, and moves them into
 * the shared text items only at its end. With no lines stored, neither stage starts.
 */
#include "recognition/engine/text2_engine.h"

#include "imaging/components/compact_streams.h"
#include "recognition/engine/stage_steps.h"

namespace {

constexpr int32_t kMaxSpeckPixels = 6;

}  // namespace

void TText2OcrEngine::RunStage(OcrStage stage) {
    if (lines_.StoredCount() == 0) return;
    switch (stage) {
        case OcrStage::RecoverMarks: return RecoverMarks();
        case OcrStage::RecoverInsideLines: return RecoverInsideLines();
        default: return;
    }
}

void TText2OcrEngine::ClearPrivateLists() {
    marks_.clear();
    leftovers_.clear();
}

std::vector<TCompactObject*> TText2OcrEngine::ObjectsIn(const TPixelBox& box) {
    TCompactObjects& objects = bound_.stream->Objects();
    EnsureIndexed(objects);
    // The selection is held in the shared object list, so it is drained into a vector before a
    // caller goes on to change the objects.
    objects.SelectRect(box.x1, box.y1, box.x2, box.y2);
    std::vector<TCompactObject*> inside;
    while (TCompactObject* object = objects.Next()) {
        if (TCompactStream::Filter(*object, ObjectState::Live, kMaxSpeckPixels)) inside.push_back(object);
    }
    return inside;
}

void TText2OcrEngine::MergeMarks() {
    Merge(marks_);
}

void TText2OcrEngine::MergeLeftovers() {
    Merge(leftovers_);
}

void TText2OcrEngine::Merge(std::vector<TTextItem>& items) {
    for (const TTextItem& item : items) textItems_.Append(item);
    // Emptied here, so that the next stage does not append the same items again.
    items.clear();
}
