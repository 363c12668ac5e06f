#include "trainer/tree/leftovers.h"

#include <cmath>

#include "trainer/sheets/piece_truth.h"

namespace {

/// The engine passes over pieces up to this size.
constexpr int32_t kSpeckPixels = 6;
/// A glyph with less of a piece than this only lends it the fringe of its blur.
constexpr int32_t kFringePixels = 10;
/// The net may read a piece with this share of its glyph's ink, and the tree a glyph with this much left.
constexpr double kBodyShare = 0.65, kReadableShare = 0.7;

/// The net refuses few whole letters, but every letter that is printed is a sample to learn from. So most are
/// kept, and groups are ended at random to be as short as real ones.
constexpr double kWholeLetterKept = 0.7, kGroupEnds = 0.5;
/// Of the marks, dots and accents, few escape the stages before.
constexpr double kMarkLeftOver = 0.15;

bool IsMark(char character) {
    return std::string_view(".,:;'\"-").find(character) != std::string_view::npos;
}

class TGatherer {
public:
    TGatherer(const TSheet& sheet, TRandom& random)
        : sheet_(sheet), glyphs_(sheet.Glyphs()), random_(random), piecesOf_(glyphs_.size()) {
        for (const TPiece& piece : sheet.Pieces()) {
            if (piece.object->pixelCount > kSpeckPixels && !piece.shares.empty() && !SpansLines(piece))
                piecesOf_[piece.shares.front().glyph].push_back(&piece);
        }
    }

    std::vector<TLeftovers> Gather() {
        for (int32_t glyph = 0; glyph < std::ssize(glyphs_); ++glyph) {
            if (glyph > 0 && glyphs_[glyph].line != glyphs_[glyph - 1].line) EndGroup();
            const bool mark = IsMark(glyphs_[glyph].character);
            if (!mark && !TouchesEarlier(glyph) && random_.Chance(kGroupEnds)) EndGroup();
            if (!StandsAlone(glyph) || random_.Chance(mark ? kMarkLeftOver : kWholeLetterKept)) {
                group_.insert(group_.end(), piecesOf_[glyph].begin(), piecesOf_[glyph].end());
            } else if (!mark) {
                LeaveScraps(glyph);
            }
        }
        EndGroup();
        return std::move(result_);
    }

private:
    bool SpansLines(const TPiece& piece) const {
        return std::ranges::any_of(piece.shares, [&](TPiece::TShare share) {
            return glyphs_[share.glyph].line != glyphs_[piece.shares.front().glyph].line;
        });
    }

    /// Whether the glyph has a body that touches no other, and that the net might read. The net reads only
    /// what it has learned as a letter: the stem of an italic r whose arm has broken off comes to the tree.
    bool StandsAlone(int32_t glyph) const {
        if (glyphs_[glyph].pieces.empty()) return false;
        const TPiece& body = sheet_.Pieces()[glyphs_[glyph].pieces.front()];
        const std::vector<TPiece::TShare>& shares = body.shares;
        return shares.front().glyph == glyph && (shares.size() == 1 || shares[1].ink < kFringePixels) &&
               shares.front().ink >= kBodyShare * glyphs_[glyph].ink &&
               TruthOf(sheet_, body).role == PieceRole::Letter;
    }

    bool TouchesEarlier(int32_t glyph) const {
        return std::ranges::any_of(glyphs_[glyph].pieces, [&](int32_t piece) {
            return std::ranges::any_of(sheet_.Pieces()[piece].shares,
                                       [&](TPiece::TShare share) { return share.glyph < glyph; });
        });
    }

    /// The net reads the glyph's body, which ends the group; what broke off it stays on either side.
    void LeaveScraps(int32_t glyph) {
        const TPiece& body = sheet_.Pieces()[glyphs_[glyph].pieces.front()];
        for (const bool onTheRight : {false, true}) {
            if (onTheRight) EndGroup();
            for (const TPiece* piece : piecesOf_[glyph]) {
                if (piece == &body || (piece->Box().MiddleX() > body.Box().MiddleX()) != onTheRight) continue;
                if (piece->Box().y2 > body.Box().y1 || random_.Chance(kMarkLeftOver)) group_.push_back(piece);
            }
        }
    }

    void EndGroup() {
        if (!group_.empty()) result_.push_back(Paint());
        group_.clear();
    }

    TLeftovers Paint() const {
        TPixelBox frame = group_.front()->Box();
        int32_t first = INT32_MAX, last = 0;
        for (const TPiece* piece : group_) {
            frame.Enclose(piece->Box());
            for (const TPiece::TShare share : piece->shares) {
                first = std::min(first, share.glyph);
                last = std::max(last, share.glyph);
            }
        }
        frame = frame.Grown(frame.Height() / 4);

        TLeftovers group;
        group.picture = std::make_unique<TBPicture>(frame.x1, frame.y1, frame.x2, frame.y2);
        group.height = frame.Height();
        group.owners.assign(static_cast<size_t>(frame.Width()) * frame.Height(), -1);
        std::vector<TInk> inks(last - first + 1);
        for (const TPiece* piece : group_) {
            group.picture->PaintObject(piece->object, frame.x1, frame.y1);
            for (const TSegment& run : piece->object->Runs()) {
                for (int32_t x = run.x; x < run.x + run.length; ++x) {
                    const int32_t owner = sheet_.GlyphAt(x, run.y);
                    if (owner < 0) continue;
                    const int32_t above = glyphs_[owner].baseline - run.y;
                    inks[owner - first].Add(x - frame.x1, run.y - frame.y1,
                                            above > 0 && above < sheet_.XHeight());
                    group.owners[(x - frame.x1) * group.height + run.y - frame.y1] =
                        static_cast<int16_t>(owner - first);
                }
            }
        }
        for (size_t i = 0; i < inks.size(); ++i)
            group.glyphs.push_back(Describe(glyphs_[first + i], inks, i));
        return group;
    }

    /// A glyph's ink in the picture. Its body is the part between the baseline and the height of an x.
    struct TInk {
        void Add(int32_t x, int32_t y, bool inBody) {
            const TPixelBox pixel{x, y, x + 1, y + 1};
            if (count++ == 0) box = pixel;
            box.Enclose(pixel);
            if (!inBody) return;
            bodyLeft = std::min(bodyLeft, x);
            bodyRight = std::max(bodyRight, x + 1);
        }
        bool HasBody() const { return bodyLeft < bodyRight; }

        int32_t count = 0;
        TPixelBox box;
        int32_t bodyLeft = INT32_MAX, bodyRight = 0;
    };

    static TLeftoverGlyph Describe(const TPrintedGlyph& glyph, const std::vector<TInk>& inks, size_t place) {
        const TInk& ink = inks[place];
        TPixelBox claim = ink.box;
        if (ink.HasBody() && place > 0 && inks[place - 1].HasBody())
            claim.x1 = std::clamp(inks[place - 1].bodyRight, ink.box.x1, ink.bodyLeft);
        if (ink.HasBody() && place + 1 < inks.size() && inks[place + 1].HasBody())
            claim.x2 = std::clamp(inks[place + 1].bodyLeft, ink.bodyRight, ink.box.x2);
        const bool readable =
            !IsMark(glyph.character) && ink.count > 0 && ink.count >= kReadableShare * glyph.ink;
        return {glyph.character, readable, ink.box, claim};
    }

    const TSheet& sheet_;
    const std::vector<TPrintedGlyph>& glyphs_;
    TRandom& random_;
    /// Each piece, under the glyph that has most of it.
    std::vector<std::vector<const TPiece*>> piecesOf_;
    std::vector<const TPiece*> group_;
    std::vector<TLeftovers> result_;
};

/// Random values from -1 to 1 at the knots of a grid, blended in between.
class TNoiseField {
public:
    TNoiseField(double spacing, int32_t width, int32_t height, TRandom& random)
        : spacing_(spacing),
          rows_(static_cast<size_t>(height / spacing) + 2),
          knots_(rows_ * (static_cast<size_t>(width / spacing) + 2)) {
        for (double& knot : knots_) knot = random.Between(-1, 1);
    }

    double At(int32_t x, int32_t y) const {
        const double across = x / spacing_, down = y / spacing_;
        const auto column = static_cast<size_t>(across), row = static_cast<size_t>(down);
        const double* left = &knots_[column * rows_ + row];
        const double* right = left + rows_;
        return std::lerp(std::lerp(left[0], left[1], down - row), std::lerp(right[0], right[1], down - row),
                         across - column);
    }

private:
    double spacing_;
    size_t rows_;
    std::vector<double> knots_;
};

}  // namespace

TSheetStyle TroubledStyle(int32_t fontClass, TRandom& random) {
    constexpr double kTight = 0.6, kFat = 0.25, kThin = 0.35, kClumpWords = 0.25;
    TSheetStyle style = RandomStyle(fontClass, random);
    style.clumpWords = kClumpWords;
    if (random.Chance(kTight)) style.tracking -= random.Between(0, 0.05);
    if (random.Chance(kFat)) {
        style.cut.spread = random.Between(0.005, 0.03) * style.cut.em;
    } else if (random.Chance(kThin)) {
        style.cut.spread = 0;
        style.wear.blur = random.Between(0.7, 1.2);
        style.wear.threshold = random.Between(0.52, 0.68);
        style.wear.noise = random.Between(0.02, 0.1);
    }
    return style;
}

std::vector<TLeftovers> LeftoversOf(const TSheet& sheet, TRandom& random) {
    return TGatherer(sheet, random).Gather();
}

TLeftovers Blotch(double xHeight, TRandom& random) {
    const auto width = static_cast<int32_t>(xHeight * random.Between(0.8, 3));
    const auto height = static_cast<int32_t>(xHeight * random.Between(0.8, 2.2));
    const TNoiseField coarse(xHeight * random.Between(0.2, 0.6), width, height, random);
    const TNoiseField fine(random.Between(1.5, 4), width, height, random);
    const double raggedness = random.Between(0.3, 1), darkness = random.Between(0.1, 0.7);

    TLeftovers blotch{std::make_unique<TBPicture>(0, 0, width, height),
                      height,
                      std::vector<int16_t>(width * height, -1),
                      {}};
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            const double across = 2.0 * x / width - 1, down = 2.0 * y / height - 1;
            const double fade = across * across + down * down;
            blotch.picture->SetPixel(x, y,
                                     coarse.At(x, y) + raggedness * fine.At(x, y) + darkness > fade * fade);
        }
    }
    return blotch;
}
