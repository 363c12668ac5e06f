// Puts a trained graph into the records of the library's decision tree.
#pragma once

#include <map>

#include "trainer/tree/decision_graph.h"

/// The node at which each kind of cell enters a graph.
using TEntrances = std::map<TreeNodeKind, int32_t>;

/// Adds the graph to what the tree already holds, under new roots that serve all four font rows.
void WriteGraph(const TDecisionGraph& graph, const TEntrances& entrances, const TRectPool& pool,
                TOCRTree& tree);
