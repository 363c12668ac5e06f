/*
 * Builds a leaf's thumbnail, with a tighter match limit for brackets.
 */
#include "recognition/nets/short_engram.h"

namespace {

constexpr std::string_view kBrackets = "()[]{}";
constexpr int16_t kBracketThreshold = 10;
constexpr int16_t kUsualThreshold = 17;

}  // namespace

// The threshold reads the member `head`, which must therefore stay declared before it.
TShortEngram::TShortEngram(const TCompactSample& sample)
    : head(sample.head),
      grid(sample.grid8),
      threshold(kBrackets.find(head.character) != std::string_view::npos ? kBracketThreshold
                                                                         : kUsualThreshold) {}
