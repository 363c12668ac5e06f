// TOCRDataBase: the four knowledge bases of the engine. They are loaded once for a page and then only read.
#pragma once

#include "recognition/nets/compact_base.h"
#include "recognition/nets/context_base.h"
#include "recognition/nets/corrector_base.h"
#include "recognition/tree/ocr_tree.h"

struct TOCRDataBase {
    TLineKontekstDataBase lineContext;
    TCharCorectorDataBase corrector;
    TCompactAssocDataBase compactPatterns;
    TOCRTree tree;

    /// Stops at the first base that fails. A missing file leaves its part of a base empty.
    ErrorWord Load(const std::string& dataPath) {
        return FirstError([&] { return lineContext.Load(dataPath); },
                          [&] { return corrector.Load(dataPath); }, [&] { return tree.Load(dataPath); },
                          [&] { return compactPatterns.Load(dataPath); });
    }
};
