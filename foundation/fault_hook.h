// Lets a test make the system refuse memory or a write, to see that nothing is lost when it does.
#pragma once

#include <cstdint>

/// Allocation is a block of global memory, and Write a write to a file. No code of the library asks about
/// OperatorNew: the operator new of a test program does, so that the standard containers run out too.
enum class FaultPoint { Allocation, Write, OperatorNew };

/// Answers true to make this one allocation or write of so many bytes fail.
using TFaultHook = bool (*)(FaultPoint point, uint64_t bytes);

inline TFaultHook faultHook = nullptr;

inline bool FaultInjected(FaultPoint point, uint64_t bytes) {
    return faultHook && faultHook(point, bytes);
}
