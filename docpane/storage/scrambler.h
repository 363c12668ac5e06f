// The scrambler of document files. It hides their content from a casual look, and is no cipher.
#pragma once

#include "foundation/bytes.h"

/// A second call with the same seed restores the bytes. Seed 0 changes nothing.
void ScrambleBytes(ByteSpan bytes, uint32_t seed);
