// Trains the decision tree, which reads the touching and broken letters that the pattern net refuses.
#pragma once

#include "recognition/tree/ocr_tree.h"

/// Fills an empty tree, from practice sheets of its own.
void TrainTree(TOCRTree& tree);
