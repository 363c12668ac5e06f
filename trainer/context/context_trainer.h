// Trains the line-context base: the relation nets and the punctuation nets, both from measured pairs.
#pragma once

#include "recognition/nets/context_base.h"

void TrainContext(TLineKontekstDataBase& base);
