// Makes one allocation or write of the library fail.
#pragma once

#include <algorithm>

#include "foundation/fault_hook.h"

class TInjectedFault {
public:
    /// Lets `successes` operations of this kind pass and fails the next.
    explicit TInjectedFault(FaultPoint point, int successes = 0) {
        point_ = point;
        remaining_ = successes;
        faultHook = [](FaultPoint reached, uint64_t) { return reached == point_ && remaining_-- == 0; };
    }
    ~TInjectedFault() { faultHook = nullptr; }

    bool Happened() const { return remaining_ < 0; }

private:
    static inline FaultPoint point_;
    static inline int remaining_;
};

/// Refuses every block of global memory of more than `bytes` while it lives, as a system does whose memory
/// has run out for large blocks; smaller ones are granted.
class TMemoryCeiling {
public:
    explicit TMemoryCeiling(uint64_t bytes) {
        ceiling_ = bytes;
        faultHook = [](FaultPoint reached, uint64_t asked) {
            return reached == FaultPoint::Allocation && asked > ceiling_;
        };
    }
    ~TMemoryCeiling() { faultHook = nullptr; }
    TMemoryCeiling(const TMemoryCeiling&) = delete;
    TMemoryCeiling& operator=(const TMemoryCeiling&) = delete;

private:
    static inline uint64_t ceiling_;
};

/// Watches the memory that the library asks for while it lives, blocks of global memory and the standard
/// containers alike, and grants it all: the largest request, and how many asked for `threshold` bytes or
/// more.
class TAllocationWatch {
public:
    explicit TAllocationWatch(uint64_t threshold = UINT64_MAX) {
        threshold_ = threshold;
        largest_ = 0;
        large_ = 0;
        faultHook = [](FaultPoint reached, uint64_t bytes) {
            if (reached == FaultPoint::Write) return false;
            largest_ = std::max(largest_, bytes);
            if (bytes >= threshold_) ++large_;
            return false;
        };
    }
    ~TAllocationWatch() { faultHook = nullptr; }
    TAllocationWatch(const TAllocationWatch&) = delete;
    TAllocationWatch& operator=(const TAllocationWatch&) = delete;

    uint64_t Largest() const { return largest_; }
    int LargeOnes() const { return large_; }

private:
    static inline uint64_t threshold_, largest_;
    static inline int large_;
};

/// Both ways in which the library can run out of memory: global blocks, and the standard containers.
inline constexpr FaultPoint kAllocationFaults[] = {FaultPoint::Allocation, FaultPoint::OperatorNew};

/// Runs `work` while the operation of this kind after `successes` others fails, and says whether `work` came
/// to it. The fault is over by the time the caller looks at what `work` left.
template <class Work>
bool RunWithFault(FaultPoint point, int successes, Work&& work) {
    const TInjectedFault fault(point, successes);
    work();
    return fault.Happened();
}
