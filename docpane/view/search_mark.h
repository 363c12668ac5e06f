// What the search hands to the painting.
#pragma once

#include <cstdint>

/// One character of the recognised page that a search has hit.
struct TSearchMark {
    int32_t character;
    bool approximate;
};
