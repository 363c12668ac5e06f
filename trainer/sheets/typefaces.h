// The typefaces that the recogniser learns from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "trainer/random.h"

/// The path of a font file of this font class, the commoner families more often.
std::string PickTypeface(int32_t fontClass, TRandom& random);

/// The order of a family's styles.
enum class TypeStyle { Regular, Bold, Italic, BoldItalic };

/// The path of the font file of a trained family in a style, the family named by the start that the names
/// of its files share, such as "LiberationSerif-" or "texgyretermes-". Empty when no trained family has
/// that name or it has no such style.
std::string TypefaceFile(std::string_view family, TypeStyle style);
