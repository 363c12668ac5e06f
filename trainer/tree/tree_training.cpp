#include "trainer/tree/tree_training.h"

#include <map>

#include "foundation/code_page.h"
#include "trainer/parallel.h"
#include "trainer/progress.h"
#include "trainer/sheets/sheet_series.h"
#include "trainer/tree/tree_writer.h"
#include "trainer/tree/window_fitting.h"

namespace {

struct TPassPlan {
    CuttingPass pass;
    const char* name;
    size_t sheets;
    /// For the tests that name the character, and for those that then place its window.
    int32_t namingBytes, placingBytes;
    /// A leaf reads its character when at least this share of its cells have it. The first pass can afford to
    /// be strict, because the later ones get another look.
    double certainty;
};

constexpr TPassPlan kPlans[] = {
    {CuttingPass::MultiRun, "multi-run", 5000, 900'000, 70'000, 0.87},
    {CuttingPass::Solid, "solid", 7000, 600'000, 45'000, 0.6},
    {CuttingPass::Stem, "stem", 2500, 100'000, 10'000, 0.55},
};

/// These letters seldom have a stem, and so no second chance.
constexpr std::string_view kStemless = "sśvwxyzźż"_cp;
constexpr double kLastChanceCertainty = 0.62;

constexpr double kJoinLoss = 0.8;

using TSheetSamples = std::vector<std::vector<TCellSample>>;

/// A twig for each kind of cell.
std::vector<TTwig> FirstTwigs(const TSheetSamples& sheets, TDecisionGraph& graph, TEntrances& entrances) {
    std::map<TreeNodeKind, TCells> cellsOf;
    for (const std::vector<TCellSample>& samples : sheets) {
        for (const TCellSample& sample : samples) cellsOf[sample.kind].push_back({&sample, sample.label});
    }
    std::vector<TTwig> twigs;
    for (auto& [kind, cells] : cellsOf) {
        std::ranges::stable_sort(cells, {}, &TCellRef::label);
        entrances[kind] = graph.AddLeaf();
        twigs.push_back({entrances[kind], std::move(cells)});
    }
    return twigs;
}

/// Joins the uncertain twigs into one that reads nothing, and the others by their label. Returns the latter,
/// with only the cells that they read rightly.
std::vector<TTwig> ReadingTwigs(TDecisionGraph& graph, std::vector<TTwig> twigs, double certainty) {
    const int32_t unread = graph.AddLeaf();
    std::map<TLabel, TTwig> readings;
    for (TTwig& twig : twigs) {
        const TVerdict verdict = VerdictOn(twig.cells);
        const char character = CharacterOf(verdict.label);
        const bool stemless = kStemless.find(character) != std::string_view::npos;
        const double needed = stemless ? std::min(certainty, kLastChanceCertainty) : certainty;
        if (character == TTreeReading::kReject || verdict.share < needed) {
            graph.nodes[twig.node].joined = unread;
            continue;
        }
        std::erase_if(twig.cells, [&](const TCellRef& cell) { return CharacterOf(cell.label) != character; });
        graph.Join(readings.try_emplace(verdict.label, TTwig{graph.AddLeaf(), {}}).first->second, twig);
    }
    twigs.clear();
    for (auto& [label, twig] : readings) twigs.push_back(std::move(twig));
    return twigs;
}

void TrainPass(const TPassPlan& plan, uint64_t firstSeed, TOCRTree& tree) {
    TRandom random(firstSeed);
    const TRectPool pool = RandomRectPool(random);
    const TSheetSamples sheets = InParallel(
        plan.sheets, [&](size_t sheet) { return SampleSheet(plan.pass, tree, pool, firstSeed + sheet); });
    Report("tree, %s pass: %zu sheets, %zu cells cut", plan.name, plan.sheets, TotalSize(sheets));

    TDecisionGraph graph;
    TEntrances entrances;
    std::vector<TTwig> twigs = FirstTwigs(sheets, graph, entrances);
    twigs = GrowGraph(graph, std::move(twigs), {BestSplit, plan.namingBytes, kJoinLoss});
    FitWindows(graph, ReadingTwigs(graph, std::move(twigs), plan.certainty), plan.placingBytes);
    WriteGraph(graph, entrances, pool, tree);
    Report("tree, %s pass: %zu nodes grown", plan.name, graph.nodes.size());
}

}  // namespace

void TrainTree(TOCRTree& tree) {
    uint64_t seed = FirstSeed(Series::Tree);
    for (const TPassPlan& plan : kPlans) {
        TrainPass(plan, seed, tree);
        seed += plan.sheets;
    }
}
