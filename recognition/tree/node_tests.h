// The four tests of the decision tree. Each says how badly a cell fails a node, from 0 to 100.
//
// A header that names records outside their list fails with 100.
#pragma once

#include "recognition/tree/line_spector.h"
#include "recognition/tree/ocr_tree.h"

constexpr int32_t kTotalMismatch = 100;
/// The walk enters no child with a greater mismatch.
constexpr int32_t kMaxMismatch = 10;
/// Below this a child wins at once, without a look at its later siblings.
constexpr int32_t kDecisiveMismatch = 5;
/// From this many points on, a point test counts its misses; with fewer, one miss fails it.
constexpr int32_t kMinCountedPoints = 9;

/// Widens the box over the points that found the ink they expected, unless the node is a reject.
int32_t TestPointsMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                           TGlyphFrame& box);

/// 0 or 100. A node without a header passes.
int32_t TopProfileMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                           const TGlyphFrame& box);

/// Half the mean difference between the rectangles' percentages of ink and the expected ones.
int32_t TestRectDensityMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                                const TGlyphFrame& box);

/// The percentage of rectangles that have ink and should have none, or the other way round.
int32_t TestRectCountMismatch(const TOCRTree& tree, const TOCRNode& node, const TLineSpector& spector,
                              const TGlyphFrame& box);
