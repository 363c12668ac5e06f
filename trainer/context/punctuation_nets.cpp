/*
 * Measures where punctuation marks lie beside letters on practice sheets, and grows one tree for
 * each vertical class from the results. MeasureOnEachSide finds the letters round a piece and
 * takes the piece's features against each of them; MeasureMarks does so for true marks and labels
 * the samples. BuildPunctuationNets then sorts the samples by class, and GrowBelow extends the
 * tree under each class root, one feature per level, down to leaves that hold the flags of the
 * likely marks.
 */
#include "trainer/context/punctuation_nets.h"

#include <algorithm>
#include <map>

#include "recognition/glyphs/class_candidates.h"
#include "recognition/glyphs/font_classes.h"
#include "trainer/sheets/piece_truth.h"

namespace {

struct TLevel {
    ContextNodeKind kind;
    int32_t TRestFeatures::*feature;
    /// Between the values of neighbouring nodes; a node is entered from 15 away.
    int32_t spacing;
};

// One entry for each depth below a class root. GrowBelow knows existing children by their value
// alone, so this order must match that of the nodes already in the graph. A spacing above 30 would
// leave gaps: at 30, a value halfway between two nodes is 15 from both, just near enough to enter.
constexpr TLevel kLevels[] = {
    {kContextTop, &TRestFeatures::top, 8},
    {kContextBottom, &TRestFeatures::bottom, 8},
    {kContextWidth, &TRestFeatures::width, 20},
    {kContextDensity, &TRestFeatures::density, 30},
};

/// Fewer samples than this are taken for accidents.
constexpr size_t kLeastSamples = 3;
/// A leaf names every mark that makes up this much of its samples; the corrector has the last word.
constexpr double kLeastShare = 0.15;

using TSamples = std::vector<TRestFeatures>;

char FirstTakenFor(const TPrintedGlyph& glyph) {
    switch (glyph.character) {
        case ':':
        case '!':
        case '?': return '.';
        case ';': return ',';
        case '"':
        // y grows downwards, so this asks whether the quote reaches below the baseline: with the
        // baseline at 100, a bottom edge at 104 gives a comma, one at 80 a quote.
        case '\'': return glyph.box.y2 > glyph.baseline ? ',' : '"';
        default: return glyph.character;
    }
}

// Several flags can pass together: of 20 samples, 3 are enough for a mark. With no samples, 0 >= 0
// would set every flag, so the caller must have some.
uint32_t CommonFlags(const TSamples& samples) {
    uint32_t flags = 0;
    for (const uint32_t flag : {kPunctPeriod, kPunctComma, kPunctQuote, kPunctHyphen}) {
        if (std::ranges::count(samples, flag, &TRestFeatures::flags) >= kLeastShare * samples.size())
            flags |= flag;
    }
    return flags;
}

/// The walk never backs up, so a child learns from more samples than would choose it: then whatever comes
/// near it finds a way on. That goes for the children that the built-in samples made, too.
void GrowBelow(TStandardLongIndexedNet& graph, int32_t parent, const TSamples& samples,
               std::span<const TLevel> levels) {
    if (levels.empty()) {
        // A leaf that no sample reaches keeps the flags it had.
        if (!samples.empty()) graph.NodePtr(parent)->data = static_cast<int32_t>(CommonFlags(samples));
        return;
    }
    const auto [kind, feature, spacing] = levels.front();
    const auto samplesNear = [&, feature = feature, spacing = spacing](int32_t value) {
        TSamples found;
        std::ranges::copy_if(samples, std::back_inserter(found), [&](const TRestFeatures& sample) {
            return std::abs(sample.*feature - value) <= spacing;
        });
        return found;
    };

    std::map<int32_t, int32_t> children;
    for (int32_t k = 0; k < graph.ChildCount(parent); ++k) {
        const TStandardNode child = graph.GetNode(graph.BranchTarget(parent, k));
        children[child.value] = child.index;
    }
    std::map<int32_t, size_t> counts;
    for (const TRestFeatures& sample : samples) {
        // Rounds to the nearest node: at a spacing of 8, the values 12 to 19 count for 16, though
        // samplesNear(16) then teaches it with 8 to 24.
        ++counts[static_cast<int32_t>(std::lround(static_cast<double>(sample.*feature) / spacing)) * spacing];
    }
    for (const auto& [value, count] : counts) {
        // The bar sinks with the samples left: 12 or more ask for 3 at a value, 8 for 2, and fewer
        // than 4 for none, so thin branches still grow.
        if (count < std::min(kLeastSamples, samples.size() / 4) || children.contains(value)) continue;
        children[value] = graph.AddNode(parent, MakeNode(kind, value));
    }
    for (const auto& [value, child] : children)
        GrowBelow(graph, child, samplesNear(value), levels.subspan(1));
}

}  // namespace

std::array<std::vector<TPunctuationSample>, 2> MeasureOnEachSide(const TSheet& sheet, const TPiece& piece) {
    const TPixelBox box = piece.Box();
    // A piece of a broken letter is measured beside the letters round it, as the engine has read only those.
    const TPrintedGlyph* own = piece.shares.empty() ? nullptr : &sheet.Glyphs()[piece.shares.front().glyph];
    const TPrintedGlyph *left = nullptr, *right = nullptr;
    for (const TPrintedGlyph& glyph : sheet.Glyphs()) {
        const double height = (glyph.baseline - box.MiddleY()) / sheet.XHeight();
        // Keeps to letters of the piece's own line: with a baseline at 100 and an x-height of 20,
        // the piece's middle must lie between 64 and 110.
        if (height < -0.5 || height > 1.8 || glyph.ink == 0 || IsPunctuation(glyph.character) ||
            &glyph == own)
            continue;
        if (glyph.box.MiddleX() < box.MiddleX()) {
            // The last letter on the left wins, but the first on the right, so both are the
            // nearest only while a line's glyphs run from left to right.
            left = &glyph;
        } else if (!right) {
            right = &glyph;
        }
    }

    std::array<std::vector<TPunctuationSample>, 2> sides;
    for (size_t side = 0; side < sides.size(); ++side) {
        const TPrintedGlyph* letter = side == 0 ? left : right;
        if (!letter) continue;
        const TRestFeatures features = MakeRestFeatures(letter->box.y1, letter->box.y2, box.x1, box.y1,
                                                        box.x2, box.y2, piece.object->pixelCount);
        TClassCandidates candidates;
        const bool betweenClasses = letter->character == 't';
        SetClassCandidates(candidates, letter->character, CaseModeOf(betweenClasses), false, kNoFont);
        for (int32_t verticalClass = kXHeight; verticalClass <= kAboveAscenders; ++verticalClass) {
            if (candidates.IsLive(verticalClass)) sides[side].push_back({verticalClass, features, ' '});
        }
    }
    return sides;
}

std::vector<TPunctuationSample> MeasureBesideLetters(const TSheet& sheet, const TPiece& piece) {
    auto [left, right] = MeasureOnEachSide(sheet, piece);
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

std::vector<TPunctuationSample> MeasureMarks(const TSheet& sheet) {
    std::vector<TPunctuationSample> marks;
    for (const TPiece& piece : sheet.Pieces()) {
        const TPieceTruth truth = TruthOf(sheet, piece);
        if (truth.role != PieceRole::Mark || piece.object->pixelCount <= 6) continue;
        for (TPunctuationSample sample : MeasureBesideLetters(sheet, piece)) {
            sample.mark = FirstTakenFor(*truth.glyph);
            // The flag is what CommonFlags counts later; the mark itself does not reach the net.
            sample.features.flags = PunctFlagOf(sample.mark);
            marks.push_back(sample);
        }
    }
    return marks;
}

void BuildPunctuationNets(TLineKontekstDataBase& base, std::span<const TPunctuationSample> marks) {
    TeachBuiltInPunctuation(base);
    for (int32_t verticalClass = kXHeight; verticalClass <= kAboveAscenders; ++verticalClass) {
        TSamples samples;
        for (const TPunctuationSample& mark : marks) {
            if (mark.verticalClass == verticalClass) samples.push_back(mark.features);
        }
        // A class without samples gains no nodes and keeps its built-in answers.
        GrowBelow(base.graph, base.classRoots[verticalClass].root, samples, kLevels);
    }
}
