// The punctuation nets: where beside a letter, and how wide and dense, each mark is.
#pragma once

#include <array>
#include <vector>

#include "recognition/nets/punctuation_net.h"
#include "trainer/sheets/sheet.h"

/// The piece beside the nearest letter on its left and on its right, as the engine would measure it, once for
/// every class that the letter may then have. The letter that the piece is a part of counts for neither: the
/// engine has not read it. The samples name no mark.
std::vector<TPunctuationSample> MeasureBesideLetters(const TSheet& sheet, const TPiece& piece);
/// The same, the samples beside the left letter first and then those beside the right one.
std::array<std::vector<TPunctuationSample>, 2> MeasureOnEachSide(const TSheet& sheet, const TPiece& piece);

/// Every punctuation mark of the sheet, as the mark that the engine first takes it for: a colon as a period.
std::vector<TPunctuationSample> MeasureMarks(const TSheet& sheet);

void BuildPunctuationNets(TLineKontekstDataBase& base, std::span<const TPunctuationSample> marks);
