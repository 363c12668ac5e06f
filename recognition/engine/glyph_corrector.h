// TGlyphCorrector: the character corrector over the text box in hand, in the terms of the stages.
#pragma once

#include "recognition/engine/stage_engine.h"
#include "recognition/nets/corrector_net.h"

struct TCorrection {
    char character;
    /// The glyph's box, grown over the objects that the corrector took into it.
    TPixelBox box;
    /// Also true when the character stands but the corrector went looking for further objects.
    bool changed;

    /// Makes the item this character alone. It keeps its font class.
    void ApplyTo(TTextItem& item) const;
};

class TGlyphCorrector {
public:
    explicit TGlyphCorrector(const TBoundBox& bound);

    /// The objects that the corrector takes into the glyph become used.
    TCorrection Ask(int32_t fontClass, char character, const TPixelBox& box);

private:
    TCharCorector1 corrector_;
    CompactObjManager& objects_;
};
