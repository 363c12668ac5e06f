/*
 * Exports Deskew with the WINAPI calling convention, running it inside Guarded with unchanged
 * arguments.
 */
#include "foundation/export_guard.h"
#include "imaging/deskew/deskew.h"

void WINAPI RotationProcess(HGLOBAL page, float minimumSlope, TProgressCallback callback, void* user,
                            int32_t range) {
    Guarded([&] { Deskew(page, minimumSlope, callback, user, range); });
}
