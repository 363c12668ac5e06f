// The text of the measuring pages: running prose, written for them alone, so that no word of it is in the
// practice sheets. The English is full of the lone "I", and the Polish of "rz", "ż", "ź" and "z".
#pragma once

#include <span>

enum class Language { Polish, English };

/// Pieces of about 1,500 characters, their paragraphs parted by '\n'.
std::span<const char32_t* const> Prose(Language language);
