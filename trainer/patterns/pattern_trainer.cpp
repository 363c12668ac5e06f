#include "trainer/patterns/pattern_trainer.h"

#include <algorithm>

#include "foundation/code_page.h"
#include "trainer/patterns/prototypes.h"
#include "trainer/progress.h"
#include "trainer/sheets/piece_truth.h"
#include "trainer/sheets/sheet_series.h"

namespace {

constexpr size_t kSheets = 3200;

/// Width in percent of height. The grid is stretched over the glyph's box, so this is all that tells 'l' from
/// '.' or "rn" from 'n'.
constexpr std::array kAspects = {10, 20, 30, 41, 52, 63, 74, 85, 96, 108, 122, 140, 162, 188, 216};

/// An aspect also learns from glyphs this far beyond its borders: other fonts are wider or narrower.
constexpr double kAspectOverlap = 0.08;

constexpr size_t kMostEngrams = 700;

/// An aspect's engrams accept what is this many percent further away than all but this part of its letters.
/// They share one threshold: were the nearest engram stricter than the next, the next would answer for it.
constexpr double kRefusedLetters = 0.005;
constexpr int32_t kThresholdSlack = 2, kLargestThreshold = 20;

/// An engram for what is no letter. The character has no vertical class, so a match leaves the glyph without
/// candidates and to the decision tree; and it counts for neither font class in the vote.
constexpr char kNoLetter = '-';

constexpr uint16_t kBareStemLabel = 0x100;

struct TMeasuredPiece {
    TLabelledGrid pattern;
    int32_t aspect;
};

/// Shapes that give the same candidates share a label, so that no engrams are spent on telling them apart.
uint16_t LabelOf(const TPieceTruth& truth, const TCompactSample& sample, int32_t fontClass) {
    if (truth.role != PieceRole::Letter) return kNoLetter;
    const char shape = truth.shape;
    const bool sans = fontClass % 2 == 1;
    if (shape == 'j' && truth.bareStem) return shape | kBareStemLabel;
    // Without serifs I is l; the corrector goes by the neighbours.
    if (shape == 'i' || (shape == 'I' && sans && sample.aspect < (fontClass == 1 ? 33 : 52))) return 'l';
    if (shape == '0') return 'o';
    // In this class a matched ł has no candidate of its own, so it travels to the corrector as Ł.
    if (shape == U'ł'_cp && fontClass == 1) return U'Ł'_cp;
    constexpr std::string_view kLikeSmallLetters = "COPSVWXZĆÓŚŹŻ"_cp;
    return kLikeSmallLetters.find(shape) != std::string_view::npos ? ToLower(shape) : shape;
}

std::vector<TMeasuredPiece> Measure(const TSheet& sheet) {
    std::vector<TMeasuredPiece> measured;
    for (const TPiece& piece : sheet.Pieces()) {
        if (!IsMatchedByPattern(piece)) continue;
        const TPieceTruth truth = TruthOf(sheet, piece);
        if (truth.role == PieceRole::Unclear) continue;
        const TCompactSample sample = TCompactSample::Of(*piece.object);
        measured.push_back({{sample.grid8, LabelOf(truth, sample, sheet.Style().fontClass)}, sample.aspect});
    }
    return measured;
}

bool LearnsFrom(size_t level, int32_t aspect) {
    const double low = level == 0 ? 0 : (kAspects[level - 1] + kAspects[level]) / 2.0;
    const double high = level + 1 == kAspects.size() ? aspect : (kAspects[level] + kAspects[level + 1]) / 2.0;
    return aspect >= low * (1 - kAspectOverlap) - 1 && aspect <= high * (1 + kAspectOverlap) + 1;
}

int32_t ThresholdFor(std::span<const TLabelledGrid> prototypes, std::span<const TLabelledGrid> samples) {
    std::vector<int32_t> distances;
    for (const TLabelledGrid& sample : samples) {
        int32_t least = kNoMatch * kDifferencePerPercent;
        for (const TLabelledGrid& prototype : prototypes) {
            if (prototype.label == sample.label)
                least = std::min(least, GridDifference(sample.grid, prototype.grid));
        }
        if (sample.label != kNoLetter && least <= kLargestThreshold * kDifferencePerPercent) {
            distances.push_back(least / kDifferencePerPercent);
        }
    }
    if (distances.empty()) return 0;
    std::ranges::sort(distances, std::greater());
    const int32_t distance = distances[static_cast<size_t>(kRefusedLetters * distances.size())];
    return std::min(distance + kThresholdSlack, kLargestThreshold);
}

std::vector<TShortEngram> LearnEngrams(const std::vector<TLabelledGrid>& samples, TRandom& random) {
    const std::vector<TLabelledGrid> prototypes = LearnPrototypes(samples, kMostEngrams, random);
    const int32_t threshold = ThresholdFor(prototypes, samples);
    std::vector<TShortEngram> engrams;
    for (const auto& [grid, label] : prototypes) {
        TShortEngram& engram = engrams.emplace_back();
        engram.head = {static_cast<char>(label), (label & kBareStemLabel) != 0, 0};
        engram.grid = grid;
        engram.threshold = static_cast<int16_t>(threshold);
    }
    return engrams;
}

}  // namespace

bool IsMatchedByPattern(const TPiece& piece) {
    return CanJoinLine(piece) && piece.object->Width() <= 2.3 * piece.object->Height();
}

void TrainPatterns(TCompactAssocDataBase& base) {
    const auto sheets =
        StudySheets(Series::Patterns, kSheets, [](const TSheet& sheet, TRandom&) { return Measure(sheet); });
    Report("patterns: %zu sheets, %zu glyphs measured", sheets.size(), TotalSize(sheets));

    const auto engrams = InParallel(kAspects.size() * kFontClasses, [&](size_t job) {
        std::vector<TLabelledGrid> samples;
        for (size_t number = job % kFontClasses; number < sheets.size(); number += kFontClasses) {
            for (const auto& [pattern, aspect] : sheets[number]) {
                if (LearnsFrom(job / kFontClasses, aspect)) samples.push_back(pattern);
            }
        }
        TRandom random(job);
        return LearnEngrams(samples, random);
    });
    Report("patterns: %zu engrams learned", TotalSize(engrams));

    for (int32_t fontClass = 0; fontClass < kFontClasses; ++fontClass) {
        const int32_t root = base.roots[fontClass] = base.graph.AddNode(kNoIndex, MakeNode(kCompactRoot));
        for (const int32_t aspect : kAspects) base.graph.AddNode(root, MakeNode(kCompactAspect, aspect));
        for (size_t level = 0; level < kAspects.size(); ++level) {
            const int32_t node = base.graph.BranchTarget(root, static_cast<int32_t>(level));
            for (const TShortEngram& engram : engrams[level * kFontClasses + fontClass])
                base.AddLeaf(node, engram);
        }
    }
    base.IndexLeaves();
}
