// Keeps exceptions inside the library. Our own code throws none, but the standard containers do when memory
// runs out, and neither a host nor Windows, calling a window procedure, can be expected to catch them.
#pragma once

/// The result of the operation, or `failure` when it throws.
template <class Result, class Operation>
Result Guarded(Result failure, Operation&& operation) noexcept {
    try {
        return operation();
    } catch (...) {
        return failure;
    }
}

/// For operations without a result.
template <class Operation>
void Guarded(Operation&& operation) noexcept {
    Guarded(false, [&] {
        operation();
        return true;
    });
}
