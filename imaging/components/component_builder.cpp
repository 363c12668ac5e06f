/*
 * Builds 4-connected objects out of horizontal runs in one pass from the top row down. Spans
 * gather in a pending run; a finished run is stored, compared through the column map with the runs
 * of the row above, and then joins an object, merges several or starts a new one. A merge
 * redirects only one run, so owners may be out of date until FinishRuns resolves them.
 */
#include "imaging/components/component_builder.h"

namespace {

/// While runs are being fed, a merge only redirects the absorbed object's first run to the survivor. Renaming
/// all its runs each time would be quadratic on a halftone, whose one huge object changes hands on every row.
TABSCompactObject* OwnerOf(TSegment& run) {
    TABSCompactObject* owner = run.owner;
    if (!owner) return nullptr;
    while (owner->state == ObjectState::Merged) owner = owner->firstRun->owner;
    // Points each run passed on the way straight at the survivor, so that a long chain of merges
    // is walked in full only once.
    for (TSegment* step = &run; step->owner != owner;) step = std::exchange(step->owner, owner)->firstRun;
    return owner;
}

}  // namespace

void ABSCompactObjManager::AllocColumnMap(int64_t columns) {
    firstNewRun_ = runs_.StoredCount();
    if (columnMap_.emplace(columns).Error() == ErrorWord::None) return;
    FreeColumnMap();
    error_ = kNoColumnMap;
}

void ABSCompactObjManager::AddSpan(int32_t x1, int32_t x2, int32_t y) {
    // Spans 3 to 5 and 6 to 9 of one row become a single run of 7 pixels at 3.
    if (pending_.length == 0 || y != pending_.y || x1 != pending_.x + pending_.length) {
        EnterPendingRun();
        pending_.x = x1;
        pending_.y = y;
    }
    pending_.length += x2 - x1 + 1;
}

void ABSCompactObjManager::EnterPendingRun() {
    if (pending_.length != 0) AddSegment(pending_.x, pending_.y, std::exchange(pending_.length, 0));
}

void ABSCompactObjManager::AddSegment(int32_t x, int32_t y, int32_t length) {
    TSegment* run = columnMap_ ? runs_.Append({x, y, length, nullptr, nullptr}) : nullptr;
    if (!run) return;

    for (auto [column, last] = SegmentRange(*run); column <= last;) {
        TSegment* neighbour = PrevRowSegmentAt(column, y);
        TABSCompactObject* object = neighbour ? OwnerOf(*neighbour) : nullptr;
        // A run can touch the same object twice, as below the two legs of an arch, and must not
        // absorb its own owner.
        if (!object || object == run->owner) continue;
        if (run->owner) {
            Absorb(*run->owner, *object);
        } else {
            AttachSegment(*run, *object);
        }
    }
    if (!run->owner) StartObject(*run);
    // Marked last, because the search above still needs the previous row's entries in these
    // columns.
    MarkColumns(*run);
}

/// Moves `column` on to the next one where another such run can be.
TSegment* ABSCompactObjManager::PrevRowSegmentAt(int32_t& column, int32_t y) const {
    TSegment* const* entry = columnMap_->At(column++);
    TSegment* run = entry ? *entry : nullptr;
    // The map is not cleared between rows, so an entry may be left from a row further up.
    if (!run || run->y != y - 1) return nullptr;
    // A run over columns 4 to 6 sends the search on to 8: column 7 must be white, or the run would
    // have been longer.
    column = run->x + run->length + 1;
    return run;
}

void ABSCompactObjManager::MarkColumns(TSegment& run) {
    const std::span<TSegment*> map = columnMap_->Elements();
    const size_t end = std::min<size_t>(run.x + run.length, map.size());
    for (size_t column = run.x; column < end; ++column) map[column] = &run;
}

void ABSCompactObjManager::StartObject(TSegment& run) {
    TABSCompactObject* object = NewObject();
    if (!object) return;
    object->state = ObjectState::Live;
    object->left = run.x;
    object->top = run.y;
    object->right = run.x + run.length;
    object->bottom = run.y + 1;
    object->firstRun = object->lastRun = &run;
    run.owner = object;
    Notify(*object, run, Change::Started);
}

void ABSCompactObjManager::AttachSegment(TSegment& run, TABSCompactObject& object) {
    object.left = std::min(object.left, run.x);
    object.right = std::max(object.right, run.x + run.length);
    object.bottom = run.y + 1;
    object.lastRun->next = &run;
    object.lastRun = &run;
    run.owner = &object;
    Notify(object, run, Change::Grew);
}

void ABSCompactObjManager::Absorb(TABSCompactObject& survivor, TABSCompactObject& absorbed) {
    survivor.left = std::min(survivor.left, absorbed.left);
    survivor.top = std::min(survivor.top, absorbed.top);
    survivor.right = std::max(survivor.right, absorbed.right);
    survivor.bottom = std::max(survivor.bottom, absorbed.bottom);
    survivor.lastRun->next = absorbed.firstRun;
    survivor.lastRun = absorbed.lastRun;
    // Must come before the redirect below: Notify finds the absorbed object through the owner of
    // its first run.
    Notify(survivor, *absorbed.firstRun, Change::Absorbed);
    absorbed.firstRun->owner = &survivor;
    absorbed.state = ObjectState::Merged;
}

void ABSCompactObjManager::MergeObjects(TABSCompactObject& survivor, TABSCompactObject& absorbed) {
    Absorb(survivor, absorbed);
    // Renames the runs at once, so that owners stay true even after FinishRuns. The chain from
    // here to its end holds just the absorbed ones.
    for (TSegment* run = absorbed.firstRun; run; run = run->next) run->owner = &survivor;
}

void ABSCompactObjManager::FinishRuns() {
    // The pending run still needs the column map, and its owner has to be settled by the loop.
    EnterPendingRun();
    for (; firstNewRun_ < runs_.StoredCount(); ++firstNewRun_) OwnerOf(*runs_.Stored(firstNewRun_));
    FreeColumnMap();
}

int32_t ABSCompactObjManager::NoteError(int32_t base, ErrorWord listError) {
    if (error_ == 0 && listError != ErrorWord::None) error_ = base + static_cast<int32_t>(listError);
    return error_;
}

int32_t ABSCompactObjManager::Error() {
    return NoteError(kRunStoreFailed, runs_.Error());
}

int32_t CompactObjManager::Error() {
    ABSCompactObjManager::Error();
    return NoteError(kObjectListFailed, objects_.Error());
}

void CompactObjManager::Clear() {
    objects_.Clear();
    Runs().Clear();
}

void CompactObjManager::Notify(TABSCompactObject& object, const TSegment& run, Change change) {
    static_cast<TCompactObject&>(object).pixelCount +=
        change == Change::Absorbed ? static_cast<const TCompactObject*>(run.owner)->pixelCount : run.length;
}
