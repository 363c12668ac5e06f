/* The public header compiles as C. */
#include "pg_pane2.h"

uint32_t MemoryStatusSeenFromC(void) {
    return rk_GetMemStatus();
}
