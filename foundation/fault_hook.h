// Lets a test make the system refuse memory or a write, to see that nothing is lost when it does.
#pragma once

enum class FaultPoint { Allocation, Write };

/// Answers true to make this one allocation or write fail.
using TFaultHook = bool (*)(FaultPoint point);

inline TFaultHook faultHook = nullptr;

inline bool FaultInjected(FaultPoint point) {
    return faultHook && faultHook(point);
}
