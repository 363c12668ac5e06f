// The vote on the font class within each group of close glyphs, which is roughly a word.
#include "recognition/engine/font1_engine.h"
#include "recognition/engine/stage_steps.h"
#include "recognition/glyphs/character_traits.h"

namespace {

/// A line has a font only when so much of its width was recognised.
constexpr int64_t kMinRecognisedPercent = 80;
constexpr size_t kMinVoters = 3;
/// The widest gap inside a group, in percent of the height of the glyph before it.
constexpr int32_t kGroupGapPercent = 30;
constexpr int32_t kSlantedGroupGapPercent = 50;

// A width of 400 out of 500 gives 80 and passes, while 399 rounds down to 79 and fails. A line of
// no width fails before the division.
bool IsMostlyRecognised(const TLineHeader& line) {
    return line.itemWidth > 0 &&
           int64_t{line.recognisedWidth} * 100 / line.itemWidth >= kMinRecognisedPercent;
}

}  // namespace

void TFont1OcrEngine::VoteFonts() {
    EnsureIndexed(textItems_);
    for (TLineHeader& line : lines_.InStorageOrder()) VoteLineFont(line, IsTextPoor());
}

void TFont1OcrEngine::VoteLineFont(TLineHeader& line, bool textPoor) {
    const TItems items = TextItemsOf(line);
    // The later stages read this flag: the marking of groups skips such a line, and the spreading
    // of shape classes then uses all its items at once.
    line.noFont = items.empty() || textPoor || !IsMostlyRecognised(line);
    if (line.noFont) {
        ClearLineFonts(items);
    } else {
        VoteLine(items);
    }
}

void TFont1OcrEngine::ClearLineFonts(const TItems& items) {
    for (TTextItem* item : items) item->fontClass = kNoFont;
}

std::optional<TFont1OcrEngine::TFontVote> TFont1OcrEngine::CountFontVotes(std::span<TTextItem* const> items) {
    std::array<size_t, kFontClasses> votes = {};
    for (const TTextItem* item : items) {
        if (IsTrainedFont(item->fontClass)) ++votes[item->fontClass];
    }
    // This also covers items without any trained font, so a returned vote has at least one rival
    // class.
    if (std::ranges::count_if(votes, [](size_t count) { return count > 0; }) <= 1) return std::nullopt;
    const auto most = std::ranges::max_element(votes);
    return TFontVote{static_cast<int32_t>(most - votes.begin()), *most};
}

void TFont1OcrEngine::VoteLine(const TItems& items) {
    if (items.size() < kMinVoters) return;
    const std::optional<TFontVote> lineVote = CountFontVotes(items);
    if (!lineVote) return;

    // A break after item 2 of five gives the groups 0 to 2 and 3 to 4.
    for (size_t first = 0, last = 0; last < items.size(); first = ++last) {
        while (last + 1 < items.size() && !IsFontGroupBreak(*items[last], *items[last + 1])) ++last;
        VoteGroup(items, first, last, lineVote->fontClass);
    }
}

bool TFont1OcrEngine::IsFontGroupBreak(const TTextItem& a, const TTextItem& b) {
    if (CountCandidates(a.candidates) == 0 || CountCandidates(b.candidates) == 0) return true;
    const int32_t percent = a.type == ItemType::Spected ? kSlantedGroupGapPercent : kGroupGapPercent;
    // After a glyph 40 pixels high, a gap of 12 still belongs to the group and 13 ends it; after a
    // slanted one the limit is 20. Overlapping boxes have a negative gap and stay together.
    return b.box.x1 - a.box.x2 > a.box.Height() * percent / 100;
}

void TFont1OcrEngine::VoteGroup(const TItems& items, size_t first, size_t last, int32_t lineClass) {
    const size_t size = last - first + 1;
    const std::optional<TFontVote> vote = CountFontVotes(std::span(items).subspan(first, size));
    if (!vote) return;
    // The size counts items without a font too. In a group of four, two votes are exactly half, so
    // the line's class decides; in a group of five, two votes can win for the group's own class.
    const int32_t groupClass = 2 * vote->votes == size ? lineClass : vote->fontClass;

    for (size_t position = first; position <= last; ++position) {
        TTextItem& item = *items[position];
        if (item.fontClass == groupClass || item.fontClass == kNoFont || AcceptFontChange(item, groupClass))
            continue;
        // An item of another font keeps its place in the group only if its object can be read
        // again with the group's font. Otherwise it ends without a font.
        const bool readAgain = item.type == ItemType::Matched && item.object &&
                               RecogniseObjectWithFont(*item.object, item.candidates, groupClass);
        item.fontClass = readAgain ? groupClass : kNoFont;
        // The new reading may have brought back several shape classes. The right neighbour counts
        // only within the group, while the left one may belong to the group before.
        if (readAgain && item.candidates.ClassCount() > 1) NarrowFromNeighbours(items, position, last);
    }
}

// A single candidate that looks alike in every font takes the new class without another reading.
bool TFont1OcrEngine::AcceptFontChange(TTextItem& item, int32_t fontClass) {
    if (CountCandidates(item.candidates) != 1 || !IsFontNeutralChar(FirstCandidate(item.candidates)))
        return false;
    item.fontClass = fontClass;
    return true;
}
