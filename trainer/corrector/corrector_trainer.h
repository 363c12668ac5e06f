// Trains the character corrector: for every character that the other bases can come up with, a decision tree
// over the pixels round the glyph, which finds dots and accents, settles look-alikes and rejects what is no
// character.
#pragma once

#include "recognition/nets/compact_base.h"
#include "recognition/nets/context_base.h"
#include "recognition/nets/corrector_base.h"

void TrainCorrector(TCharCorectorDataBase& base, const TCompactAssocDataBase& patterns,
                    const TLineKontekstDataBase& context);
