/*
 * Turns a fixed number of practice sheets into letter-pair and punctuation samples, then grows
 * both kinds of net in the line-context base from them.
 */
#include "trainer/context/context_trainer.h"

#include "trainer/context/punctuation_nets.h"
#include "trainer/context/relation_nets.h"
#include "trainer/progress.h"
#include "trainer/sheets/sheet_series.h"

namespace {
constexpr size_t kSheets = 600;
}

void TrainContext(TLineKontekstDataBase& base) {
    const auto measured = StudySheets(Series::Context, kSheets, [](const TSheet& sheet, TRandom&) {
        return std::pair(MeasureLetterPairs(sheet), MeasureMarks(sheet));
    });
    std::vector<TLetterPair> pairs;
    std::vector<TPunctuationSample> marks;
    for (const auto& [sheetPairs, sheetMarks] : measured) {
        pairs.insert(pairs.end(), sheetPairs.begin(), sheetPairs.end());
        marks.insert(marks.end(), sheetMarks.begin(), sheetMarks.end());
    }
    Report("context: %zu sheets, %zu letter pairs and %zu marks measured", kSheets, pairs.size(),
           marks.size());
    // Both builders add nodes to the one graph in `base`, so they run one after the other, once
    // every sheet is measured.
    BuildRelationNets(base, pairs);
    BuildPunctuationNets(base, marks);
}
