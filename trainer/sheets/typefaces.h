// The typefaces that the recogniser learns from.
#pragma once

#include <cstdint>
#include <string>

#include "trainer/random.h"

/// The path of a font file of this font class, the commoner families more often.
std::string PickTypeface(int32_t fontClass, TRandom& random);
