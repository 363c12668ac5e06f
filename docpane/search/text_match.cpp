#include "docpane/search/text_match.h"

#include <algorithm>

#include "export/writer/memory_text.h"
#include "foundation/byte_reader.h"
#include "foundation/code_page.h"

static_assert(sizeof(TFindTextRecord) == 273);

namespace {

constexpr char kAllTerms = '&', kAnyTerm = '|';

/// With tolerance, a shorter pattern would be found nearly everywhere.
constexpr size_t kShortestApproximateHit = 3;

/// Each pair counts both ways, but not through a third letter.
constexpr std::string_view kConfusedPairs[] = {"l1",    "i1",    "il",    "oó"_cp, "o0", "sś"_cp,
                                               "żź"_cp, "żz"_cp, "łl"_cp, "eę"_cp, "ce", "s8",
                                               "hb",    "rf",    "aą"_cp, "yv"};

bool AreConfused(char a, char b) {
    return std::any_of(std::begin(kConfusedPairs), std::end(kConfusedPairs), [=](std::string_view pair) {
        return (pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a);
    });
}

bool Holds(std::string_view text, char sign) {
    return text.find(sign) != std::string_view::npos;
}

}  // namespace

TTextMatcher::TTextMatcher(std::string_view text, uint32_t flags) : flags_(flags), text_(Folded(text)) {}

std::string TTextMatcher::Folded(std::string_view text) const {
    return flags_ & PG_FIND_MATCH_CASE ? std::string(text) : ToLower(text);
}

std::optional<TTextHit> TTextMatcher::MatchAt(std::string_view pattern, size_t start) const {
    const bool tolerant = flags_ & PG_FIND_TOLERANT;
    bool approximate = false;
    size_t next = start;
    for (const char wanted : pattern) {
        while (next < text_.size() && text_[next] == kDroppedHyphen) ++next;
        if (next == text_.size()) return std::nullopt;
        const char seen = text_[next++];
        if (tolerant && (seen == kTableMark || AreConfused(seen, wanted))) {
            approximate = true;
        } else if (seen != wanted) {
            return std::nullopt;
        }
    }
    if (approximate && pattern.size() < kShortestApproximateHit) return std::nullopt;
    return TTextHit{start, next - 1, approximate};
}

std::optional<TTextHit> TTextMatcher::MatchText(std::string_view pattern, size_t start) const {
    if (pattern.empty()) return std::nullopt;
    const std::string folded = Folded(pattern);
    for (size_t place = start; place < text_.size(); ++place) {
        // What has failed on a dropped hyphen fails behind it too.
        if (place > start && text_[place - 1] == kDroppedHyphen) continue;
        if (const std::optional<TTextHit> hit = MatchAt(folded, place)) return hit;
    }
    return std::nullopt;
}

std::optional<TTextHit> TTextMatcher::FindTerms(std::string_view pattern, size_t start) const {
    const bool anySuffices = Holds(pattern, kAnyTerm);
    if (anySuffices && Holds(pattern, kAllTerms)) return std::nullopt;
    std::optional<TTextHit> hit;
    for (const std::string_view term : SplitTerms(pattern)) {
        hit = MatchText(term, start);
        if (hit.has_value() == anySuffices) break;
    }
    return hit;
}

std::string_view TrimSpaces(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<std::string_view> SplitTerms(std::string_view pattern) {
    const char separator = Holds(pattern, kAnyTerm) ? kAnyTerm : kAllTerms;
    std::vector<std::string_view> terms;
    for (size_t start = 0; start < pattern.size();) {
        const size_t end = std::min(pattern.find(separator, start), pattern.size());
        const std::string_view term = TrimSpaces(pattern.substr(start, end - start));
        if (!term.empty()) terms.push_back(term);
        start = end + 1;
    }
    return terms;
}

std::string_view PatternOf(const TFindTextRecord& record) {
    const std::string_view field(record.pattern, sizeof record.pattern - 1);
    return field.substr(0, field.find('\0'));
}

bool FindTextInString(std::string_view text, TFindTextRecord& record) {
    const std::string_view pattern = PatternOf(record);
    if (text.empty() || pattern.empty()) return false;
    const TTextMatcher matcher(text, record.flags);
    const size_t start = record.start > 0 ? record.start : 0;
    const std::optional<TTextHit> hit =
        record.flags & PG_FIND_TERMS ? matcher.FindTerms(pattern, start) : matcher.MatchText(pattern, start);
    record.first = hit ? static_cast<int32_t>(hit->first) : -1;
    record.last = hit ? static_cast<int32_t>(hit->last) : -1;
    record.approximate = hit && hit->approximate;
    return hit.has_value();
}

bool FindTextInBlock(ByteView block, TFindTextRecord& record) {
    if (record.start < 0) record.start = 0;
    return FindTextInString(
        record.flags & PG_FIND_IN_SEARCH_TEXT ? TSearchTextParts(block).text : TextOfBytes(block), record);
}

TSearchTextParts::TSearchTextParts(ByteView block) {
    TByteReader in(block);
    const uint64_t entryBytes = uint64_t{in.Read<uint32_t>()} * sizeof(int16_t);
    in.Require(entryBytes <= in.Remaining());
    text = TextOfBytes(in.Take(in.Remaining() - entryBytes));
    entries = in.Take(entryBytes);
}
