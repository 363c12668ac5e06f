#include "trainer/tree/cell_samples.h"

#include "foundation/code_page.h"
#include "recognition/tree/ocr_spector.h"
#include "trainer/tree/leftovers.h"

namespace {

/// Upright serif faces are the commonest, and their letters touch first.
constexpr int32_t kClassLots[] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3};
constexpr int32_t kBlotchesPerSheet = 1;
/// A reading closes its columns, so a character's later cells are met less often than its first.
constexpr double kColumnsClosed = 0.6;

/// A cell is a glyph's when that has most of its ink and it does not jut out of it, in heights of an x.
/// Between the two pairs of limits either answer will do, and the cell teaches nothing.
constexpr double kOwnShare = 0.85, kForeignShare = 0.65;
constexpr double kOwnJut = 0.12, kForeignJut = 0.25;

/// The practice text is rich in capitals, figures and signs; the tree has too little room to be as good at
/// them as at small letters.
constexpr double kRareSkipped = 0.5;

bool IsRare(char character) {
    return ToUpper(character) == character;
}

/// The parts of a character are left, middle or right, and of its whole height, upper or lower.
TLabel LabelOf(const TGlyphFrame& cell, const TLeftoverGlyph& glyph, double xHeight) {
    constexpr double kMiddleReach = 0.18, kWholeHeight = 0.8;
    const TPixelBox& box = glyph.claim;
    const double offset = (cell.centreX - box.MiddleX()) / xHeight;
    const int32_t across = offset < -kMiddleReach ? 0 : offset > kMiddleReach ? 2 : 1;
    const int32_t down = cell.height > kWholeHeight * box.Height() ? 0 : cell.centreY < box.MiddleY() ? 1 : 2;
    const char character = TreeCharacter(glyph.character);
    return static_cast<TLabel>(character << 8 | (character != glyph.character) << 4 | down << 2 | across);
}

class TCellCollector : public TOCRSpector {
public:
    TCellCollector(CuttingPass pass, const TOCRTree& tree, const TRectPool& pool, const TSheet& sheet,
                   TRandom& random)
        : pass_(pass), pool_(pool), sheet_(sheet), random_(random) {
        SetTree(&tree);
    }

    void Collect(TLeftovers group) {
        InitFromPicture(0, 0, std::move(group.picture));
        CutAndRecognise();
        group_ = &group;
        switch (pass_) {
            case CuttingPass::MultiRun: CutCellsKind10x(); break;
            case CuttingPass::Solid: CutCellsKind4(); break;
            case CuttingPass::Stem: CutCellsKind3(); break;
        }
        group_ = nullptr;
        Release();
    }

    std::vector<TCellSample> samples;

private:
    void RecogniseCell(TreeNodeKind kind, const TGlyphFrame& cell) override {
        if (!group_) return TOCRSpector::RecogniseCell(kind, cell);

        const auto [glyph, share] = OwnerOf(cell, kind);
        const double jut = glyph ? Jut(cell, glyph->ink) : 0;
        const bool wanted = !glyph || !IsRare(glyph->character) || !random_.Chance(kRareSkipped);
        if (!glyph || !glyph->readable || share < kForeignShare || jut > kForeignJut) {
            if (wanted) Add(kind, cell, TTreeReading::kReject << 8, {});
        } else if (share >= kOwnShare && jut <= kOwnJut) {
            if (wanted) Add(kind, cell, LabelOf(cell, *glyph, sheet_.XHeight()), glyph->claim);
            if (random_.Chance(kColumnsClosed)) CloseColumns(glyph->claim.x1, glyph->claim.x2 - 1);
        }
    }

    /// The glyph with most of the cell's ink, and its share.
    std::pair<const TLeftoverGlyph*, double> OwnerOf(const TGlyphFrame& cell, TreeNodeKind kind) const {
        std::vector<int32_t> inks(group_->glyphs.size());
        int32_t total = 0;
        for (int32_t y = cell.top; y < cell.bottom; ++y) {
            int32_t left = cell.left, right = cell.right;
            if (kind == TreeNodeKind::StemCell) {
                left = right = cell.right - (cell.right - cell.left) * (y - cell.top) / cell.height;
            }
            // These cells lie to the right of their ink.
            for (int32_t x = std::max(left - (left == right), 0); x <= right; ++x) {
                const int32_t owner = group_->OwnerAt(x, y);
                if (owner < 0) continue;
                ++inks[owner];
                ++total;
            }
        }
        if (total == 0) return {nullptr, 0};
        const auto most = std::ranges::max_element(inks);
        return {&group_->glyphs[most - inks.begin()], static_cast<double>(*most) / total};
    }

    /// A reading's box only grows, so the part of the cell outside the glyph stays in it.
    double Jut(const TGlyphFrame& cell, const TPixelBox& glyph) const {
        return std::max({glyph.x1 - cell.left, cell.right - glyph.x2, glyph.y1 - cell.top,
                         cell.bottom - glyph.y2}) /
               sheet_.XHeight();
    }

    void Add(TreeNodeKind kind, const TGlyphFrame& cell, TLabel label, const TPixelBox& claim) {
        const float height = cell.height;
        const TWindow window = {(claim.x1 - cell.centreX) / height, (claim.x2 - 1 - cell.centreX) / height,
                                (claim.y1 - cell.centreY) / height, (claim.y2 - 1 - cell.centreY) / height};
        const auto size = static_cast<float>(height / sheet_.XHeight());
        samples.push_back({Measure(pool_, *this, cell), label, kind, window, size});
    }

    const CuttingPass pass_;
    const TRectPool& pool_;
    const TSheet& sheet_;
    TRandom& random_;
    /// Null while the earlier passes read.
    const TLeftovers* group_ = nullptr;
};

}  // namespace

char TreeCharacter(char character) {
    constexpr std::string_view kLikeTheirSmallForm = "COPSVWXZĆÓŚŹŻ"_cp;
    if (character == '0') return 'o';
    return kLikeTheirSmallForm.find(character) != std::string_view::npos ? ToLower(character) : character;
}

std::vector<TCellSample> SampleSheet(CuttingPass pass, const TOCRTree& tree, const TRectPool& pool,
                                     uint64_t seed) {
    TRandom random(seed);
    const TSheet sheet(TroubledStyle(random.Pick(kClassLots), random), random);
    TCellCollector collector(pass, tree, pool, sheet, random);
    for (TLeftovers& group : LeftoversOf(sheet, random)) collector.Collect(std::move(group));
    for (int32_t i = 0; i < kBlotchesPerSheet; ++i) collector.Collect(Blotch(sheet.XHeight(), random));
    collector.samples.shrink_to_fit();
    return std::move(collector.samples);
}
