#include "trainer/context/relation_nets.h"

#include <algorithm>

#include "trainer/sheets/piece_truth.h"

namespace {

/// Offsets are counted in square cells of this many percent, from -kReach to +kReach cells.
constexpr int32_t kCell = 2, kReach = 55, kSide = 2 * kReach + 1;

/// A pair counts, less and less, for the cells up to this far from its own.
constexpr int32_t kSpread = 4;

/// A relation holds where it has at least this part of its pairs in a cell, and is at least this likely
/// beside the likeliest other one. Both are small: a relation that wrongly fails cuts a line in two, while
/// one that wrongly holds only leaves a letter's case to be settled by its size.
constexpr double kLeastDensity = 2e-6, kLeastOdds = 0.02;

/// A node is entered from 10 percent away, so a stretch of offsets needs one every 20.
constexpr int32_t kNodeSpacing = 20;

using TRow = std::array<double, kSide>;
using TDensity = std::array<TRow, kSide>;

std::vector<TDensity> Densities(std::span<const TLetterPair> pairs) {
    std::vector<TDensity> densities(kRelationCount);
    std::array<double, kRelationCount> totals{};
    for (const auto [relation, top, bottom] : pairs) {
        const int32_t row = (top + kReach * kCell) / kCell, column = (bottom + kReach * kCell) / kCell;
        if (std::min(row, column) < kSpread || std::max(row, column) >= kSide - kSpread) continue;
        for (int32_t down = -kSpread; down <= kSpread; ++down) {
            for (int32_t across = -kSpread; across <= kSpread; ++across) {
                const double weight = 1.0 / (1 << (down * down + across * across) / 2);
                densities[relation][row + down][column + across] += weight;
                totals[relation] += weight;
            }
        }
    }
    for (int32_t relation = 0; relation < kRelationCount; ++relation) {
        for (TRow& row : densities[relation]) {
            for (double& cell : row) cell /= totals[relation];
        }
    }
    return densities;
}

bool Holds(const std::vector<TDensity>& densities, int32_t relation, int32_t row, int32_t column) {
    const double own = densities[relation][row][column];
    return own > kLeastDensity && std::ranges::all_of(densities, [&](const TDensity& other) {
               return own >= kLeastOdds * other[row][column];
           });
}

constexpr int32_t OffsetOf(int32_t cell) {
    return (cell - kReach) * kCell;
}

/// Accepts the bottom offsets from `low` to `high` and no others: a childless node just outside each end
/// catches the walk there.
void AddBottoms(TStandardLongIndexedNet& graph, int32_t top, int32_t low, int32_t high, int32_t accept) {
    std::vector<int32_t> accepting;
    for (int32_t value = low; value < high + kNodeSpacing; value += kNodeSpacing) {
        accepting.push_back(graph.AddNode(top, MakeNode(kContextBottom, std::min(value, high))));
    }
    graph.AddNode(top, MakeNode(kContextBottom, low - 1));
    graph.AddNode(top, MakeNode(kContextBottom, high + 1));
    for (const int32_t node : accepting) graph.AddBranch(node, accept);
}

void BuildNet(TLineKontekstDataBase& base, const std::vector<TDensity>& densities, int32_t relation) {
    struct TStretch {
        int32_t row, low, high;
    };
    std::vector<TStretch> stretches;
    for (int32_t row = 0; row < kSide; ++row) {
        for (int32_t column = 0; column < kSide; ++column) {
            if (!Holds(densities, relation, row, column)) continue;
            if (stretches.empty() || stretches.back().row != row) stretches.push_back({row, column, column});
            stretches.back().high = column;
        }
    }

    TStandardLongIndexedNet& graph = base.graph;
    TRelationRecord& record = base.relations[relation];
    record.root = graph.AddNode(kNoIndex, MakeNode(kContextRoot));
    record.accept = graph.AddNode(kNoIndex, MakeNode(kContextAccept));
    for (const auto [row, low, high] : stretches) {
        const int32_t top = graph.AddNode(record.root, MakeNode(kContextTop, OffsetOf(row)));
        AddBottoms(graph, top, OffsetOf(low), OffsetOf(high + 1) - 1, record.accept);
    }
    graph.AddNode(record.root, MakeNode(kContextTop, OffsetOf(stretches.front().row) - 1));
    graph.AddNode(record.root, MakeNode(kContextTop, OffsetOf(stretches.back().row + 1)));
}

}  // namespace

std::vector<TLetterPair> MeasureLetterPairs(const TSheet& sheet) {
    struct TLetter {
        int32_t line;
        TPixelBox box;
        VerticalClass verticalClass;
    };
    std::vector<TLetter> letters;
    for (const TPrintedGlyph& glyph : sheet.Glyphs()) {
        if (glyph.pieces.empty()) continue;
        const TPiece& piece = sheet.Pieces()[glyph.pieces.front()];
        const TPieceTruth truth = TruthOf(sheet, piece);
        // A + floats between the classes, and would blur them all.
        if (truth.role != PieceRole::Letter || !CanJoinLine(piece) || glyph.character == '+') continue;
        letters.push_back({glyph.line, piece.Box(), truth.verticalClass});
    }

    std::vector<TLetterPair> pairs;
    const auto measure = [&](const TLetter& first, const TLetter& second) {
        // The few capitals that have run into their accents are judged by relations made for other pairs.
        if (std::max(first.verticalClass, second.verticalClass) == kAboveAscenders) return;
        pairs.push_back({kClassPairRelation[first.verticalClass][second.verticalClass],
                         100 * (second.box.y1 - first.box.y1) / first.box.Height(),
                         100 * (second.box.y2 - first.box.y2) / first.box.Height()});
    };
    for (size_t i = 0; i < letters.size(); ++i) {
        for (size_t j = i + 1; j <= i + 2 && j < letters.size() && letters[j].line == letters[i].line; ++j) {
            measure(letters[i], letters[j]);
            measure(letters[j], letters[i]);
        }
    }
    return pairs;
}

void BuildRelationNets(TLineKontekstDataBase& base, std::span<const TLetterPair> pairs) {
    const std::vector<TDensity> densities = Densities(pairs);
    for (int32_t relation = 0; relation < kRelationCount; ++relation) BuildNet(base, densities, relation);
}
