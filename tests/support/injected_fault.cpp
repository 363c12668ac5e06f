// The test programs' own operator new, which fails when a TInjectedFault says so. The other forms of
// operator new, and every operator delete, are the standard library's, which come here and go to free().
#include "tests/support/injected_fault.h"

#include <cstdlib>
#include <new>

void* operator new(size_t size) {
    if (FaultInjected(FaultPoint::OperatorNew, size)) throw std::bad_alloc();
    for (;;) {
        if (void* memory = std::malloc(size ? size : 1)) return memory;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}
