#include "foundation/bytes.h"

#include <cstring>

void MemCopy(void* destination, const void* source, size_t count) {
    if (count != 0) std::memcpy(destination, source, count);
}
