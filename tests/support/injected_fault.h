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

/// Notes the largest block of global memory, and the largest allocation of the standard containers, that the
/// library asks for while it lives; each may be granted or not.
class TLargestAllocation {
public:
    TLargestAllocation() {
        largest_ = 0;
        faultHook = [](FaultPoint reached, uint64_t bytes) {
            if (reached != FaultPoint::Write) largest_ = std::max(largest_, bytes);
            return false;
        };
    }
    ~TLargestAllocation() { faultHook = nullptr; }
    TLargestAllocation(const TLargestAllocation&) = delete;
    TLargestAllocation& operator=(const TLargestAllocation&) = delete;

    uint64_t Bytes() const { return largest_; }

private:
    static inline uint64_t largest_;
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
