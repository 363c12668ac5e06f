// The export of the form designer.
#include "docpane/forms/form_files.h"
#include "foundation/export_guard.h"
#include "pg_pane2.h"

void WINAPI PG_SetFormFolder(const char* folder) {
    Guarded([&] { SetFormFolder(folder ? folder : ""); });
}
