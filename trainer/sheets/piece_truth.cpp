/*
 * Grades one component of a practice sheet against the glyphs whose ink it holds. TruthOf gives a
 * piece without such ink the defaults, which mean dirt, and hands the rest to a judge made for
 * that one call. The judge relies on the order TSheet leaves: a piece's first share is the glyph
 * it holds most of, and a glyph's first piece is the one with most of its ink. Truth sets the
 * shape before the role, because working out the role may overwrite the shape and adds the
 * accessories.
 */
#include "trainer/sheets/piece_truth.h"

#include <algorithm>

#include "foundation/code_page.h"

namespace {

// Runs in step with the bodies below: 'ś' is at place 5 here and 's' at place 5 there. A character
// added to one string needs its partner at the same place in the other.
constexpr std::string_view kMarkedAbove = "ijćńóśźżĆŃÓŚŹŻ"_cp;
constexpr std::string_view kMarkedAboveBodies = "ijcnoszzCNOSZZ";
constexpr std::string_view kTailed = "ąęĄĘ"_cp;
constexpr std::string_view kTailedBodies = "aeAE";

/// With this much of a second glyph in it, a piece is two letters.
constexpr double kTouchingShare = 0.4;
/// How much of its ink, and of its width or height, a letter may lose to fragments and still be itself.
constexpr double kLostInk = 0.2, kLostExtent = 0.17;

bool IsOneOf(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

class TPieceJudge {
public:
    TPieceJudge(const TSheet& sheet, const TPiece& piece)
        : sheet_(sheet),
          piece_(piece),
          box_(piece.Box()),
          number_(piece.shares.front().glyph),
          glyph_(sheet.Glyphs()[number_]) {}

    TPieceTruth Truth() {
        truth_.glyph = &glyph_;
        truth_.shape = glyph_.character;
        truth_.verticalClass = ClassOnLine();
        truth_.role = Role();
        return truth_;
    }

private:
    PieceRole Role() {
        // Shares run from most ink to least, and the first glyph to reach the limit settles the
        // role. Of a neighbour with 200 pixels, 80 in this piece are enough; fewer count as a mere
        // touch.
        for (const auto [number, ink] : std::span(piece_.shares).subspan(1)) {
            const TPrintedGlyph& other = sheet_.Glyphs()[number];
            if (ink < kTouchingShare * other.ink) continue;
            return IsPunctuation(other.character) ? PieceRole::Unclear : PieceRole::Damaged;
        }
        if (IsPunctuation(glyph_.character)) return MarkRole();
        if (glyph_.character == '%') return PercentRole();
        if (&sheet_.Pieces()[glyph_.pieces.front()] == &piece_) return LetterRole();
        return IsAccessoryOfLetter(box_) ? PieceRole::Accessory : PieceRole::Damaged;
    }

    PieceRole MarkRole() {
        const bool stacked = IsOneOf(glyph_.character, ":;!?");
        // y grows downwards, so a smaller y2 means that another part of the mark stands lower.
        if (stacked && box_.y2 < glyph_.box.y2) return PieceRole::Accessory;
        // Its parts have run together, or all but one have faded.
        if (stacked && glyph_.pieces.size() == 1) {
            return IsOneOf(glyph_.character, "!?") && box_.Height() > sheet_.XHeight() ? PieceRole::Letter
                                                                                       : PieceRole::Unclear;
        }
        GatherAccessories([](const TPixelBox&) { return true; });
        return PieceRole::Mark;
    }

    PieceRole PercentRole() {
        if (box_.Height() < 0.75 * glyph_.box.Height()) return PieceRole::Accessory;
        GatherAccessories([](const TPixelBox&) { return true; });
        // With less than half the ink, the stroke has lost its rings and looks like a slash: 140
        // pixels of 300 give '/', 150 keep '%'.
        if (2 * piece_.shares.front().ink < glyph_.ink) truth_.shape = '/';
        return PieceRole::Letter;
    }

    PieceRole LetterRole() {
        if (box_.Height() < 0.75 * sheet_.XHeight()) return PieceRole::Damaged;
        GatherAccessories([this](const TPixelBox& box) { return IsAccessoryOfLetter(box); });

        TPixelBox body = box_;
        int32_t lostInk = 0;
        for (const int32_t number : glyph_.pieces) {
            const TPiece& other = sheet_.Pieces()[number];
            if (&other == &piece_ || IsAccessoryOfLetter(other.Box())) continue;
            const int32_t ink = std::ranges::find(other.shares, number_, &TPiece::TShare::glyph)->ink;
            // An accent that has run into a neighbour is no loss to the body.
            if (!IsOwn(other) && IsOneOf(glyph_.character, kMarkedAbove)) continue;
            lostInk += ink;
            // A piece that is mostly a neighbour's counts towards the lost ink but not the extent,
            // because its box takes in the neighbour too.
            if (IsOwn(other)) body.Enclose(other.Box());
        }
        if (lostInk > kLostInk * glyph_.ink) return PieceRole::Damaged;
        if (box_.Height() < (1 - kLostExtent) * body.Height()) return PieceRole::Damaged;
        // Lost width alone is forgiven. For a letter of 500 pixels, a piece under 83% of the full
        // width is damaged only if more than 50 pixels went as well; more than 100 are damage at
        // any width.
        if (box_.Width() < (1 - kLostExtent) * body.Width() && lostInk > kLostInk / 2 * glyph_.ink) {
            return PieceRole::Damaged;
        }
        NameBody();
        return PieceRole::Letter;
    }

    void NameBody() {
        const char character = glyph_.character;
        if (const size_t place = kMarkedAbove.find(character); place != std::string_view::npos) {
            // Reaching higher than this means the accent is joined on, so the character keeps its
            // own name. With an x-height of 20, an 'ś' whose piece rises 24 pixels above the
            // baseline is named 's'.
            if (glyph_.baseline - box_.y1 > BodyHeight() + 0.22 * sheet_.XHeight()) return;
            truth_.shape = kMarkedAboveBodies[place];
            // True only of i and j, which are their own bodies in the table.
            truth_.bareStem = truth_.shape == character;
        } else if (const size_t tailed = kTailed.find(character); tailed != std::string_view::npos) {
            if (!Descends()) truth_.shape = kTailedBodies[tailed];
        }
    }

    double BodyHeight() const {
        return ToUpper(glyph_.character) == glyph_.character ? sheet_.CapHeight() : sheet_.XHeight();
    }

    // With the baseline at 100 and an x-height of 20, a tail must start below 96, and the accent
    // of a small letter must end above 82.
    bool IsAccessoryOfLetter(const TPixelBox& box) const {
        const double slack = 0.1 * sheet_.XHeight();
        if (IsOneOf(glyph_.character, kTailed)) return box.y1 > glyph_.baseline - 2 * slack;
        return IsOneOf(glyph_.character, kMarkedAbove) && box.y2 < glyph_.baseline - BodyHeight() + slack;
    }

    bool IsOwn(const TPiece& piece) const { return piece.shares.front().glyph == number_; }

    template <class Test>
    void GatherAccessories(Test isAccessory) {
        for (const int32_t number : glyph_.pieces) {
            const TPiece& other = sheet_.Pieces()[number];
            if (&other == &piece_ || !IsOwn(other) || !isAccessory(other.Box())) continue;
            if (!truth_.accessories) truth_.accessories = other.Box();
            truth_.accessories->Enclose(other.Box());
        }
    }

    bool Descends() const { return box_.y2 - glyph_.baseline > 0.2 * sheet_.XHeight(); }

    VerticalClass ClassOnLine() const {
        const double height = glyph_.baseline - box_.y1;
        if (IsOneOf(glyph_.character, "ĆŃÓŚŹŻ"_cp) && height > 1.15 * sheet_.CapHeight())
            return kAboveAscenders;
        // The limit lies a third of the way from x-height to cap height, plus a pixel: 23.7 for
        // heights of 20 and 28. A 't' counts as tall whatever it measures.
        const bool rises =
            height > (2 * sheet_.XHeight() + sheet_.CapHeight()) / 3 + 1 || glyph_.character == 't';
        if (rises) return Descends() ? kAscenderAndDescender : kAscender;
        return Descends() ? kDescender : kXHeight;
    }

    const TSheet& sheet_;
    const TPiece& piece_;
    const TPixelBox box_;
    const int32_t number_;
    const TPrintedGlyph& glyph_;
    TPieceTruth truth_;
};

}  // namespace

TPieceTruth TruthOf(const TSheet& sheet, const TPiece& piece) {
    return piece.shares.empty() ? TPieceTruth() : TPieceJudge(sheet, piece).Truth();
}

bool CanJoinLine(const TPiece& piece) {
    return piece.object->pixelCount > 30 && piece.object->Height() >= 16;
}

bool IsPunctuation(char character) {
    return IsOneOf(character, ".,:;!?'\"-");
}
