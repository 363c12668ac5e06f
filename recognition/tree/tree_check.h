// The one look at a loaded tree that lets the walk run without counting its steps.
#pragma once

class TOCRTree;

/// False when the branch ranges and the branches disagree or make a cycle (TBranchRanges::IsSound), when a
/// node stands at another vertex than it names, or when the tests for a single cell could run to more records
/// than any trained tree needs. Takes time in proportion to the tree.
///
/// Test indexes that lead outside their lists need no check: to the walk they are failed tests.
bool AllWalksEndSoon(const TOCRTree& tree);
