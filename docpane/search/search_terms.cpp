#include "docpane/search/search_terms.h"

#include "export/writer/memory_text.h"
#include "foundation/byte_reader.h"
#include "foundation/message_box.h"

namespace {

constexpr size_t kMostTerms = 35;

}  // namespace

void TPG_SearchTerms::Set(ByteView searchText, const TFindTextRecord& record) {
    Reset();
    TFindTextRecord pageTest = record;
    pageTest.start = 0;
    if (!FindTextInBlock(searchText, pageTest)) return;
    Split(PatternOf(record));

    const TSearchTextParts parts(searchText);
    const auto entries = TByteReader(parts.entries)
                             .Array<int16_t>(static_cast<uint32_t>(parts.entries.size() / sizeof(int16_t)));
    const TTextMatcher matcher(parts.text, record.flags);
    First();
    while (const std::optional<TTextHit> hit = FindNextTerm(matcher)) Mark(*hit, entries);
}

void TPG_SearchTerms::Split(std::string_view pattern) {
    for (const std::string_view term : SplitTerms(pattern)) {
        if (terms_.size() < kMostTerms) terms_.emplace_back(term);
    }
}

std::optional<TTextHit> TPG_SearchTerms::FindNextTerm(const TTextMatcher& matcher) {
    for (; termIndex_ < terms_.size(); ++termIndex_, position_ = 0) {
        if (const std::optional<TTextHit> hit = matcher.MatchText(terms_[termIndex_], position_)) {
            position_ = hit->last + 1;
            return hit;
        }
    }
    return std::nullopt;
}

void TPG_SearchTerms::Mark(const TTextHit& hit, std::span<const int16_t> entries) {
    if (hit.last >= entries.size()) return;
    for (size_t i = hit.first; i <= hit.last; ++i) {
        if (const std::optional<int32_t> character = CharIndexOfEntry(entries[i])) {
            marks_.push_back({*character, hit.approximate});
        }
    }
}

void ShowValueBox(std::string_view text, int32_t value) {
    ShowMessage(">" + std::string(text) + "< = " + std::to_string(value), "PG");
}
