// The numbered series of practice sheets. A sheet is printed when it is wanted and thrown away afterwards.
#pragma once

#include "recognition/glyphs/font_classes.h"
#include "trainer/parallel.h"
#include "trainer/sheets/sheet.h"

/// Every base learns from sheets of its own, so that one trained after another meets that one's real
/// mistakes.
enum class Series : uint64_t { Context = 1, Patterns, Corrector, Tree };

/// The seed of a series' first sheet; those that follow count up from it. PG_SHEET_DRAW=N, for N from 1,
/// draws other sheets in their place, to judge a change of the trainer by more than one draw; the files
/// shipped come from draw 0.
uint64_t FirstSeed(Series series);

/// The results of study(sheet, random) for the first `count` sheets of a series, which take turns in the font
/// classes.
template <class Study>
auto StudySheets(Series series, size_t count, Study study) {
    return InParallel(count, [&](size_t number) {
        TRandom random(FirstSeed(series) + number);
        const TSheet sheet(RandomStyle(static_cast<int32_t>(number % kFontClasses), random), random);
        return study(sheet, random);
    });
}
