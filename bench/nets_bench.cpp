/*
 * Times two nets: the one that matches single glyphs against stored patterns, and the one that
 * answers questions about the relations between glyphs. For the first, TGlyphs finds the
 * components of a painted page and turns them into samples, and BuildPatterns makes a base of
 * disturbed copies of such samples, which is then saved, loaded, searched, indexed and searched
 * again. For the second, a small tree is built by hand for each relation. Times are divided down
 * to one glyph, leaf or question.
 */
#include <random>

#include "bench/bench.h"
#include "imaging/components/component_builder.h"
#include "imaging/image/bmp_scan.h"
#include "recognition/nets/compact_net.h"
#include "recognition/nets/context_net.h"
#include "tests/support/page_painter.h"
#include "tests/support/temp_folder.h"

namespace {

/// The components of a page of prose.
class TGlyphs {
public:
    explicit TGlyphs(const TTextStyle& style) {
        const TRKDib page = SamplePage(style).image;
        const TBMPScanDriver view(page.Handle());
        // The column map has to be there before the first pixel, and FinishRuns has to follow the
        // last. Pixels are added row by row, from left to right.
        manager_.AllocColumnMap(view.ColumnMapSize());
        for (int32_t y = 0; y < view.Height(); ++y) {
            for (int32_t x = 0; x < view.Width(); ++x) {
                if (view.IsBlack(x, y)) manager_.AddPixel(x, y);
            }
        }
        manager_.FinishRuns();
    }

    std::vector<TCompactSample> Samples() const {
        std::vector<TCompactSample> samples;
        // The stored count is an upper bound, as objects that are no longer live are passed over.
        samples.reserve(manager_.Objects().StoredCount());
        for (const TCompactObject& object : manager_.Objects().InStorageOrder()) {
            if (object.IsLive()) samples.push_back(TCompactSample::Of(object));
        }
        return samples;
    }

private:
    CompactObjManager manager_;
};

/// Density buckets of equal size, of glyphs drawn at random and disturbed.
void BuildPatterns(TCompactAssocDataBase& base, const std::vector<TCompactSample>& glyphs, int32_t buckets,
                   int32_t leaves) {
    // A fixed seed, so that every process builds the same patterns.
    std::mt19937 random(1);
    base.roots[0] = base.graph.AddNode(kNoIndex, MakeNode(kCompactRoot));
    for (int32_t b = 0; b < buckets; ++b) {
        // With 50 buckets the densities run from 0 to 98 in steps of 2.
        const int32_t bucket =
            base.graph.AddNode(base.roots[0], MakeNode(kCompactDensity, b * 100 / buckets));
        for (int32_t i = 0; i < leaves; ++i) {
            TShortEngram engram(glyphs[random() % glyphs.size()]);
            // Shifts each cell by -20 to 20. The sum is unsigned, so the clamp names int32_t to
            // get negative values back: a cell of 5 and a draw of 3 give -12, which becomes 0.
            for (uint8_t& cell : engram.grid)
                cell = std::clamp<int32_t>(cell + random() % 41 - 20, 0, kFullInk);
            base.AddLeaf(bucket, engram);
        }
    }
}

}  // namespace

BENCH(CompactPatterns) {
    const TGlyphs page({.points = 12});
    std::vector<TCompactSample> samples;
    const double measuring = Milliseconds([&] { samples = page.Samples(); }, 15);
    // Milliseconds times 1e6 are nanoseconds: 0.5 ms for 2500 glyphs is 200 ns each.
    Figure("measuring a glyph", measuring * 1e6 / samples.size(), "ns");

    constexpr int32_t kBuckets = 50, kLeaves = 1000;
    const std::vector<TCompactSample> trained = TGlyphs({.points = 10}).Samples();
    TCompactAssocDataBase base;
    // Built in one run only, because a second would add its nodes to the same graph.
    Figure("building 50,000 leaves",
           Milliseconds([&] { BuildPatterns(base, trained, kBuckets, kLeaves); }, 1), "ms");

    const TTempFolder folder;
    base.SaveAs(folder.Path("ocr"));
    Figure("loading them", Milliseconds([&] { Keep(TCompactAssocDataBase().Load(folder.Path("ocr"))); }, 15),
           "ms");

    const auto match = [&] {
        for (const TCompactSample& sample : samples) Keep(TCompactAssocNet(base).WalkVariant(sample, 0));
    };
    // Reckons with the 1000 leaves of one bucket for each glyph, not with all 50,000. A pass of 25
    // ms over 2500 glyphs gives 10 ns a leaf.
    const double perLeaf = 1e6 / samples.size() / kLeaves;
    Figure("matching a leaf, unindexed", Milliseconds(match) * perLeaf, "ns");
    // Changes the base that `match` reads, so the unindexed figure has to be taken before it.
    base.IndexLeaves();
    Figure("matching a leaf", Milliseconds(match, 15) * perLeaf, "ns", AtMost(20));
}

BENCH(Relations) {
    TPageKontekstDataBase base;
    for (int32_t r = 0; r < kRelationCount; ++r) {
        TRelationRecord& relation = base.relations[r];
        relation.root = base.graph.AddNode(kNoIndex, MakeNode(kContextRoot));
        relation.accept = base.graph.AddNode(kNoIndex, MakeNode(kContextAccept));
        // Ten ranges by ten make 100 paths, all leading to the one accepting node. The first
        // values move down by 5 with each relation: 0 to 45 for the first, -5 to 40 for the
        // second.
        for (int32_t top = 0; top < 10; ++top) {
            const int32_t node = base.graph.AddNode(relation.root, MakeNode(kContextTop, (top - r) * 5));
            for (int32_t bottom = -5; bottom < 5; ++bottom)
                base.graph.AddBranch(base.graph.AddNode(node, MakeNode(kContextBottom, bottom * 5)),
                                     relation.accept);
        }
    }
    constexpr int32_t kQuestions = 10000;
    const TPageKontekstAssocNet net(base);
    const double time = Milliseconds([&] {
        TClassMask classes;
        // 61 and 41 share no factor, so the pairs repeat only after 2501 questions, and every pair
        // from -30 to 30 and -20 to 20 is asked.
        for (int32_t i = 0; i < kQuestions; ++i)
            Keep(net.CheckClasses(i % 61 - 30, i % 41 - 20, kAllClasses, classes));
    });
    Figure("asking all nine relations", time * 1e6 / kQuestions, "ns");
}
