// Compact objects: the 4-connected components of black pixels, each a box and a chain of horizontal runs.
#pragma once

#include <cstdint>

enum class ObjectState : uint32_t {
    /// Absorbed: the record stays in its list, but its runs belong to another object.
    Merged = 0,
    Live = 100,
    /// Part of a recognised character.
    Used = 200,
    /// A vertical barrier in a text box, without runs or pixels.
    Separator = 300,
};

struct TABSCompactObject;

/// A run of black pixels on one row.
struct TSegment {
    int32_t x, y, length;
    TSegment* next;
    TABSCompactObject* owner;
};

/// The runs of an object, for a range-for.
struct TRunChain {
    struct TIterator {
        const TSegment* run;
        const TSegment& operator*() const { return *run; }
        void operator++() { run = run->next; }
        bool operator==(const TIterator&) const = default;
    };

    const TSegment* first;
    TIterator begin() const { return {first}; }
    TIterator end() const { return {nullptr}; }
};

struct TABSCompactObject {
    ObjectState state;
    /// Right and bottom are exclusive.
    int32_t left, top, right, bottom;
    TSegment* firstRun;
    TSegment* lastRun;

    /// Only state Live: neither merged, nor used by a character, nor a separator.
    bool IsLive() const { return state == ObjectState::Live; }
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    /// In the order in which they joined the object, which is not the order of their rows.
    TRunChain Runs() const { return {firstRun}; }
};

struct TCompactObject : TABSCompactObject {
    int32_t pixelCount;
    TCompactObject* links[4];
    int32_t positions[4];
};
