// The order in which a page's text boxes are read: down each column, and the columns from left to right.
#pragma once

#include "imaging/layout/page_container.h"

/// -1 when `a` is read before `b`, 1 when after it, 0 when they overlap so that neither comes first.
int32_t CompareBoxOrder(const TPageContainer& page, const TTextBox& a, const TTextBox& b);

/// Ranks every text box by the number of boxes read before it, and indexes the list by rank.
void OrderTextBoxes(TPageContainer& page);
