// What a window does with an image or a page that it has accepted, short of drawing it.
#pragma once

#include "docpane/storage/page_content.h"

/// Asks about it, filters, turns, crops and stores it.
void UseImage(const TRKDib& image);

/// Measures, exports, edits and stores it.
void UsePage(TPageContent& page);
