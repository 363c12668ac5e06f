// Straightening a page.
#pragma once

#include <windows.h>

#include "pg_pane2.h"

/// The work of RotationProcess; pg_pane2.h describes it.
void Deskew(HGLOBAL page, float minimumSlope, TProgressCallback callback, void* user, int32_t range);
