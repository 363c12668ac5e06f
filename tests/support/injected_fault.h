// Makes one allocation or write of the library fail.
#pragma once

#include "foundation/fault_hook.h"

class TInjectedFault {
public:
    /// Lets `successes` operations of this kind pass and fails the next.
    explicit TInjectedFault(FaultPoint point, int successes = 0) {
        point_ = point;
        remaining_ = successes;
        faultHook = [](FaultPoint reached) { return reached == point_ && remaining_-- == 0; };
    }
    ~TInjectedFault() { faultHook = nullptr; }

    bool Happened() const { return remaining_ < 0; }

private:
    static inline FaultPoint point_;
    static inline int remaining_;
};
