// The text of the practice sheets: common words, so that letters meet their usual neighbours, among random
// ones, so that rare characters are seen often enough.
#pragma once

#include <string>

#include "trainer/random.h"

/// One word or number with its punctuation, in code page 1250.
std::string PracticeWord(TRandom& random);

/// A few small letters round a pair that touches sooner than others, or then looks like one letter.
std::string ClumpWord(TRandom& random);
