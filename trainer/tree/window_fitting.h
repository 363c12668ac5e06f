// The last steps of a walk, when the character is known: where, around the cell, does it lie?
#pragma once

#include "trainer/tree/decision_graph.h"

/// Gives each twig the character of its cells and their window, after further tests, of so many bytes, that
/// go where windows differ most. All the cells of a twig have one character.
void FitWindows(TDecisionGraph& graph, std::vector<TTwig> twigs, int32_t bytes);
