// The one question that page layout asks of recognition: can these two glyphs be neighbours on a line?
#pragma once

#include <cstdint>

#include "imaging/layout/class_mask.h"

class TPageContext {
public:
    virtual ~TPageContext() = default;

    /// The shifts tell how far the second glyph's top and bottom lie below the first one's, in percent of the
    /// first one's height. `second` becomes the classes that can stand so beside one of the classes in
    /// `first`. Returns the number of such pairs of classes: 0 means that the glyphs are no neighbours.
    virtual int32_t CheckClasses(int32_t topShift, int32_t bottomShift, const TClassMask& first,
                                 TClassMask& second) const = 0;
};
