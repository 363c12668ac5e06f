// The one way to make a font of a LOGFONT. Only for code that is left out of the native build.
#pragma once

#include "foundation/gdi_handles.h"

/// Takes lfWidth as the mean width of running text, which is what recognition measures and documents store.
///
/// GDI takes it as the width that the font file declares. The classic faces declare that same mean, but newer
/// ones, and so the usual substitutes, declare the mean of all their glyphs, a third more. Set in those, a
/// page would look condensed, and its spaces would be so narrow that every wide gap in a word passed for one.
TOwnedFont CreateTextFont(LOGFONTA font);
