// The component builder: joins runs of black pixels into compact objects in one pass from the top row down.
//
// Allocate the column map, feed the pixels row by row and from left to right, then FinishRuns.
#pragma once

#include <optional>

#include "foundation/records/data_array.h"
#include "imaging/components/compact_objects.h"

/// Owns the runs; the derived class keeps the objects, in records of its own choice.
class ABSCompactObjManager {
public:
    static constexpr int32_t kNoColumnMap = 11;
    /// The error word of the run store or of the object list is added to these.
    static constexpr int32_t kRunStoreFailed = 100, kObjectListFailed = 200;

    virtual ~ABSCompactObjManager() = default;

    /// Without a map, runs are dropped.
    void AllocColumnMap(int64_t columns);
    void FreeColumnMap() { columnMap_.reset(); }

    void AddPixel(int32_t x, int32_t y) { AddSpan(x, x, y); }
    /// Both ends are black. Spans that follow each other without a gap become one run.
    void AddSpan(int32_t x1, int32_t x2, int32_t y);
    /// Enters a whole run. One for which a list has no room is dropped.
    void AddSegment(int32_t x, int32_t y, int32_t length);

    /// Enters the pending run and frees the column map. From here on every run names its true owner.
    void FinishRuns();

    /// The survivor takes the other's runs and grows to cover its box.
    void MergeObjects(TABSCompactObject& survivor, TABSCompactObject& absorbed);

    /// 0, or the first failure: memory refused, or a list with all its blocks in use. Either way a run or an
    /// object was dropped.
    virtual int32_t Error();

    TDataSet<TSegment>& Runs() { return runs_; }

protected:
    enum class Change { Started, Grew, Absorbed };

    /// A new zeroed record, or null.
    virtual TABSCompactObject* NewObject() = 0;
    /// The object has gained the run, or with Change::Absorbed all of the object that the run is the first
    /// of.
    virtual void Notify(TABSCompactObject&, const TSegment&, Change) {}

    /// Keeps the failure of a list as the builder's own, unless it has one already.
    int32_t NoteError(int32_t base, ErrorWord listError);

private:
    struct TColumnRange {
        int32_t first, last;
    };

    static TColumnRange SegmentRange(const TSegment& run) { return {run.x, run.x + run.length - 1}; }
    TSegment* PrevRowSegmentAt(int32_t& column, int32_t y) const;
    void MarkColumns(TSegment& run);
    void StartObject(TSegment& run);
    void AttachSegment(TSegment& run, TABSCompactObject& object);
    void Absorb(TABSCompactObject& survivor, TABSCompactObject& absorbed);
    void EnterPendingRun();

    int32_t error_ = 0;
    /// Length 0 while there is none.
    TSegment pending_{};
    TDataSet<TSegment> runs_{3276};
    /// For every column, the run that covered it last.
    std::optional<TDataArray<uint32_t, TSegment*>> columnMap_;
    /// The first of the runs entered since the column map was made.
    int32_t firstNewRun_ = 0;
};

/// The builder of objects that count their pixels.
class CompactObjManager : public ABSCompactObjManager {
public:
    TCompactObjects& Objects() { return objects_; }
    const TCompactObjects& Objects() const { return objects_; }

    /// See TCompactObjects::SelectRect.
    void SelectRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { objects_.SelectRect(x1, y1, x2, y2); }

    /// Drops all objects and runs.
    void Clear();

    int32_t Error() override;

protected:
    TCompactObject* NewObject() override { return objects_.Append({}); }
    void Notify(TABSCompactObject& object, const TSegment& run, Change change) override;

private:
    TCompactObjects objects_;
};
