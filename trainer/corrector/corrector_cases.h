// Finds, on a practice sheet, what the engine would ask the corrector, and what it should be told.
#pragma once

#include "recognition/nets/compact_base.h"
#include "recognition/nets/context_base.h"
#include "trainer/corrector/pixel_tree.h"
#include "trainer/sheets/sheet.h"

/// The answer that leaves a character as it is, with all its candidates.
constexpr char kNoCorrection = ' ';

/// A place in the corrector's entry table.
struct TEntry {
    int32_t fontClass;
    char character;

    auto operator<=>(const TEntry&) const = default;

    bool IsForMarks() const;
    const TLattice& Lattice() const;
};

struct TEntryCase {
    TEntry entry;
    TCase lesson;
};

/// Marks look alike with and without serifs, so their cases are filed under the font classes 0 and 2 only.
std::vector<TEntryCase> FindCases(const TSheet& sheet, const TCompactAssocDataBase& patterns,
                                  const TLineKontekstDataBase& context, TRandom& random);
