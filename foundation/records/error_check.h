// Looks at the error words of several containers at once.
#pragma once

#include "foundation/global_memory.h"

/// Whether none of these lists or arrays has failed.
template <class... Containers>
bool AreSound(const Containers&... containers) {
    return ((containers.Error() == ErrorWord::None) && ...);
}
