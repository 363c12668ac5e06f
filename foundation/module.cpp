/*
 * Keeps the instance set last and answers with the process's own module while that is null.
 */
#include "foundation/module.h"

namespace {
HINSTANCE libraryInstance = nullptr;
}

HINSTANCE LibraryInstance() {
    return libraryInstance ? libraryInstance : GetModuleHandleA(nullptr);
}

void SetLibraryInstance(HINSTANCE instance) {
    libraryInstance = instance;
}
