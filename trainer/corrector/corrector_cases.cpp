#include "trainer/corrector/corrector_cases.h"

#include "foundation/code_page.h"
#include "recognition/glyphs/character_traits.h"
#include "recognition/glyphs/class_candidates.h"
#include "recognition/glyphs/font_classes.h"
#include "recognition/nets/compact_net.h"
#include "recognition/nets/corrector_base.h"
#include "trainer/context/punctuation_nets.h"
#include "trainer/patterns/pattern_trainer.h"
#include "trainer/sheets/piece_truth.h"

namespace {

/// What line building asks about every object that would start a line.
constexpr TEntry kLineStart = {0, '?'};

/// In the order in which the engine tries them.
constexpr std::pair<uint32_t, char> kTriedMarks[] = {
    {kPunctPeriod, '.'}, {kPunctComma, ','}, {kPunctQuote, '\''}, {kPunctHyphen, '-'}};

/// How often the engine still holds another font class than the sheet's, and how often the neighbours have
/// not settled a glyph's vertical class.
constexpr double kStrayFontShare = 0.1, kUnsettledShare = 0.05;

/// Letters are so many more than all else that line building sees that a part of them is enough.
constexpr double kLineStartShare = 0.08;

constexpr double kDebrisShare = 0.3;

/// Where I and l look alike their frequency decides, and the practice text is rich in capitals. That holds
/// for an I in a word; but I by itself is one of the commonest words of English, and l alone none at all.
constexpr double kCapitalIShare = 0.3;
/// Above a z the corrector tells the dot from the acute. The sheets hold about as many ź as ż, prose some ten
/// ż to every ź, and the tree took the dot of a bold ż for an acute. Fewer ź even that out, but only so far,
/// or a clear ź comes out as ż. Whether a case is kept hangs on where its piece lies and not on the sheet's
/// numbers, so that the sheet's other cases stay as they were.
constexpr double kAcuteKept = 0.6;

bool IsLetter(char character) {
    return ToLower(character) != ToUpper(character);
}

/// Whether no letter stands beside it in its word.
bool StandsAlone(const TSheet& sheet, const TPrintedGlyph& glyph) {
    const std::vector<TPrintedGlyph>& glyphs = sheet.Glyphs();
    const size_t place = &glyph - glyphs.data();
    const auto isLetterOfWord = [&](size_t other) {
        return other < glyphs.size() && glyphs[other].word == glyph.word && IsLetter(glyphs[other].character);
    };
    return !isLetterOfWord(place - 1) && !isLetterOfWord(place + 1);
}

class TCaseFinder {
public:
    TCaseFinder(const TSheet& sheet, const TCompactAssocDataBase& patterns,
                const TLineKontekstDataBase& context, TRandom& random)
        : sheet_(sheet), page_(sheet.Image()), patterns_(patterns), marks_(context), random_(random) {}

    std::vector<TEntryCase> Find() {
        for (const TPiece& piece : sheet_.Pieces()) {
            const TPieceTruth truth = TruthOf(sheet_, piece);
            if (truth.role == PieceRole::Unclear) continue;
            if (CanJoinLine(piece)) AskAtLineStart(piece, truth);
            if (IsMatchedByPattern(piece) && (StandsInLine(piece, truth) || IsTallPartOfMark(piece, truth)))
                AskAsLetter(piece, truth);
            if (IsLeftOver(piece, truth)) AskAsMark(piece, truth);
        }
        return std::move(cases_);
    }

private:
    /// Whether it reaches from about the baseline to about the x-height, as the relation nets demand.
    bool StandsInLine(const TPiece& piece, const TPieceTruth& truth) const {
        if (!truth.glyph) return false;
        const double low = truth.glyph->baseline - 0.3 * sheet_.XHeight(),
                     high = low - 0.4 * sheet_.XHeight();
        return truth.role == PieceRole::Letter || (piece.object->bottom > low && piece.object->top < high);
    }

    /// The upper part of ! or ?, which often passes for a letter that stands a little high.
    bool IsTallPartOfMark(const TPiece& piece, const TPieceTruth& truth) const {
        return truth.role == PieceRole::Accessory && IsPunctuation(truth.glyph->character) &&
               piece.object->Height() > 0.7 * sheet_.XHeight();
    }

    /// Whether the search for marks would still find it. Debris is thinned out, as most accents are gone with
    /// their letters by then; but a part of a broken letter that passes for a mark is lost to the tree.
    bool IsLeftOver(const TPiece& piece, const TPieceTruth& truth) {
        if (piece.object->pixelCount <= 6 || truth.role == PieceRole::Letter) return false;
        if (truth.role == PieceRole::Damaged) return true;
        return (truth.glyph && IsPunctuation(truth.glyph->character)) || random_.Chance(kDebrisShare);
    }

    void AskAtLineStart(const TPiece& piece, const TPieceTruth& truth) {
        const bool isLetter = truth.role == PieceRole::Letter || truth.role == PieceRole::Damaged;
        if (!isLetter || !StandsInLine(piece, truth)) {
            Add(kLineStart, piece, kRejectCharacter);
        } else if (random_.Chance(kLineStartShare)) {
            Add(kLineStart, piece, kNoCorrection);
        }
    }

    void AskAsLetter(const TPiece& piece, const TPieceTruth& truth) {
        const int32_t own = sheet_.Style().fontClass;
        const TCompactSample sample = TCompactSample::Of(*piece.object);
        TCompactMatch match = patterns_.WalkVariant(
            sample, random_.Chance(kStrayFontShare) ? random_.Below(kFontClasses) : own);
        if (match.distance == kNoMatch) match = patterns_.WalkAnyVariant(sample);
        if (match.distance == kNoMatch) return;

        TClassCandidates candidates;
        const CaseMode mode = CaseModeOf(IsCaseAmbiguous(match.character, match.variant));
        SetClassCandidates(candidates, match.character, mode, match.hint, match.variant);
        const bool settled = candidates.IsLive(truth.verticalClass) && !random_.Chance(kUnsettledShare);
        const TEntry entry{match.variant,
                           settled ? candidates.chars[truth.verticalClass] : FirstCandidate(candidates)};
        if (entry.character == kNoCharacter || !CorrectorSlot(entry.character) || entry == kLineStart) return;

        if (truth.role != PieceRole::Letter) return Add(entry, piece, kRejectCharacter);
        const char right = truth.glyph->character;
        if (right == 'I' && entry.character == 'l' && !StandsAlone(sheet_, *truth.glyph) &&
            !random_.Chance(kCapitalIShare))
            return;
        // Random practice words stand an l alone about as often as the I, where prose seldom does.
        if (right == 'l' && StandsAlone(sheet_, *truth.glyph)) return;
        if (right == U'ź'_cp && ToLower(entry.character) == 'z' &&
            !TRandom(static_cast<uint64_t>(piece.object->left) << 32 | piece.object->top).Chance(kAcuteKept))
            return;
        // A later stage settles case by size, which it cannot do for a character that was corrected. It
        // cannot tell I from l, nor a J that reaches below the line from a dotted j, so here the corrector
        // answers.
        const bool otherCase = IsSizeOnlyCaseChar(right) && ToLower(right) == ToLower(entry.character) &&
                               ToLower(right) != 'i' && ToLower(right) != 'l' && ToLower(right) != 'j';
        const bool stands = (right == entry.character || otherCase) && truth.shape == right &&
                            !truth.bareStem && !truth.accessories;
        Add(entry, piece, stands ? kNoCorrection : right, truth.accessories);
    }

    void AskAsMark(const TPiece& piece, const TPieceTruth& truth) {
        // As the engine asks: the letter on the left in every class that it may have, and only when no net
        // knows the place there, the letter on the right.
        std::optional<uint32_t> found;
        for (const std::vector<TPunctuationSample>& side : MeasureOnEachSide(sheet_, piece)) {
            for (const TPunctuationSample& sample : side) {
                if (const auto leaf = marks_.MatchClass(sample.verticalClass, sample.features))
                    found = found.value_or(0) | *leaf;
            }
            if (found) break;
        }
        const uint32_t flags = found.value_or(0);
        for (const auto& [flag, tried] : kTriedMarks) {
            if (!(flags & flag)) continue;
            const TEntry entry{sheet_.Style().fontClass & 2, tried};
            if (truth.role == PieceRole::Mark)
                return Add(entry, piece, truth.glyph->character, truth.accessories);
            Add(entry, piece, kRejectCharacter);
        }
    }

    void Add(TEntry entry, const TPiece& piece, char answer,
             const std::optional<TPixelBox>& accessories = {}) {
        const TFrameBox taken = accessories ? InUnitFrame(*accessories, piece.Box()) : TFrameBox{};
        cases_.push_back({entry, {entry.Lattice().Read(page_, piece.Box()), answer, taken}});
    }

    const TSheet& sheet_;
    const TBMPScanDriver page_;
    const TCompactAssocNet patterns_;
    const TRestKontekstAssocNet marks_;
    TRandom& random_;
    std::vector<TEntryCase> cases_;
};

}  // namespace

bool TEntry::IsForMarks() const {
    return std::ranges::count(kTriedMarks, character, &std::pair<uint32_t, char>::second) != 0;
}

const TLattice& TEntry::Lattice() const {
    if (!IsForMarks()) return TLattice::ForLetters();
    return character == '.' || character == '-' ? TLattice::ForDotsAndDashes()
                                                : TLattice::ForCommasAndQuotes();
}

std::vector<TEntryCase> FindCases(const TSheet& sheet, const TCompactAssocDataBase& patterns,
                                  const TLineKontekstDataBase& context, TRandom& random) {
    return TCaseFinder(sheet, patterns, context, random).Find();
}
