/*
 * Collects the winners of the walk's steps, passes those with a character on to the patch, and
 * reads the outcome from the patch's end.
 */
#include "recognition/tree/recognize_patch.h"

bool MergeCandidates(TTreeCandidates& candidates, const TTreeCandidates& more) {
    for (const TOCRNode& node : std::span(more.nodes).first(more.count)) candidates.Append(node);
    // 7 and 3 make 10: all of them fit, yet the answer is false.
    return candidates.count < TTreeCandidates::kCapacity;
}

void TRecognizePatch::TakeCandidates(TTreeCandidates& candidates, const TGlyphFrame& box) {
    for (const TOCRNode& node : std::span(candidates.nodes).first(candidates.count)) {
        if (node.reading.HasCharacter()) Append({box, node.reading});
    }
    candidates.count = 0;
}

std::optional<RecognizeNode> TRecognizePatch::LastValidNode() const {
    for (int32_t place = StoredCount() - 1; place >= 0; --place) {
        const RecognizeNode& node = *Stored(place);
        // Must come before the next test, since the reject mark counts as a character there.
        if (node.reading.character == TTreeReading::kReject) break;
        if (node.reading.HasCharacter()) return node;
    }
    return std::nullopt;
}

int32_t CountSignificantChars(std::string_view text) {
    constexpr size_t kMaxLength = 50;
    constexpr std::string_view kSeparators = " ,->";
    // Without a zero, find gives npos and min leaves 50.
    text = text.substr(0, std::min(kMaxLength, text.find('\0')));
    return static_cast<int32_t>(
        std::ranges::count_if(text, [&](char c) { return kSeparators.find(c) == std::string_view::npos; }));
}
