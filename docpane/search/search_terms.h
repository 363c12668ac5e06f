// TPG_SearchTerms: what the host is looking for in a window's page, and the characters that show it.
#pragma once

#include <span>

#include "docpane/search/text_match.h"
#include "docpane/view/search_mark.h"

class TPG_SearchTerms {
public:
    void Reset() { *this = {}; }
    /// Stays reset unless the page's search text satisfies the record as a whole.
    void Set(ByteView searchText, const TFindTextRecord& record);

    /// Every recognised character of every hit. Hits in notes and fields have none.
    std::span<const TSearchMark> Marks() const { return marks_; }

private:
    void Split(std::string_view pattern);
    /// Walk every hit of the first term, then of the second, and so on.
    void First() { termIndex_ = position_ = 0; }
    std::optional<TTextHit> FindNextTerm(const TTextMatcher& matcher);
    void Mark(const TTextHit& hit, std::span<const int16_t> entries);

    std::vector<std::string> terms_;
    size_t termIndex_ = 0;
    size_t position_ = 0;
    std::vector<TSearchMark> marks_;
};

/// A diagnostic: the signs round the text show its blanks.
void ShowValueBox(std::string_view text, int32_t value);
