// The library's entry point.
#include "foundation/module.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) SetLibraryInstance(instance);
    return TRUE;
}
