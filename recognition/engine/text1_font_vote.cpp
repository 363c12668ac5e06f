// The vote of a line between the two faces of each slant: classes 0 and 1 are upright, 2 and 3 italic.
#include <cstdlib>

#include "recognition/engine/stage_steps.h"
#include "recognition/engine/text1_engine.h"

namespace {

constexpr size_t kMinVoters = 4;
/// With fewer voters, a close vote in either pair leaves the whole line as it is; a pair that nobody voted
/// for is close too, at 0 to 0.
constexpr size_t kMinVotersForCloseVote = 5;

int32_t PartnerOf(int32_t fontClass) {
    return IsTrainedFont(fontClass) ? fontClass ^ 1 : 0;
}

}  // namespace

void TText1OcrEngine::VoteLineFonts() {
    EnsureIndexed(lineItems_);
    WalkLines(lines_, bound_.progress, [this](const TLineHeader& line) { VoteLine(line); });
}

void TText1OcrEngine::VoteLine(const TLineHeader& line) {
    const std::vector<TLineItem*> voters = WithLiveCandidate(LineItemsOf(line));
    if (voters.size() >= kMinVoters) VoteItems(voters);
}

void TText1OcrEngine::VoteItems(const std::vector<TLineItem*>& items) {
    // A glyph votes for every face of its pair that recognises it.
    TFontCounts votes = {};
    std::vector<TLineItem> inPartnerFont;
    inPartnerFont.reserve(items.size());
    for (const TLineItem* item : items) {
        if (IsTrainedFont(item->fontClass)) ++votes[item->fontClass];
        const int32_t partner = PartnerOf(item->fontClass);
        if (RecogniseWithPartner(inPartnerFont.emplace_back(*item), partner, kMatchThreshold))
            ++votes[partner];
    }

    const std::optional<int32_t> upright = PairWinner(0, votes, items.size());
    const std::optional<int32_t> italic = PairWinner(2, votes, items.size());
    if (!upright || !italic) return;

    for (size_t i = 0; i < items.size(); ++i) {
        TLineItem& item = *items[i];
        if (!IsTrainedFont(item.fontClass)) continue;
        item.fontClass = item.fontClass < 2 ? *upright : *italic;
        if (inPartnerFont[i].fontClass == item.fontClass) item.candidates = inPartnerFont[i].candidates;
    }
}

std::optional<int32_t> TText1OcrEngine::PairWinner(int32_t first, const TFontCounts& votes,
                                                   size_t voters) const {
    const int32_t second = first + 1;
    const int32_t lead = votes[first] - votes[second];
    if (std::abs(lead) > 1) return lead > 0 ? first : second;
    if (voters < kMinVotersForCloseVote) return std::nullopt;
    return hits_[first] >= hits_[second] ? first : second;
}
