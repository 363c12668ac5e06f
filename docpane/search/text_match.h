// Finding a pattern in recognised text, exactly or with tolerance for what the recogniser confuses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/bytes.h"
#include "pg_pane2.h"

struct TTextHit {
    /// Offsets into the text, both inclusive.
    size_t first, last;
    bool approximate;

    bool operator==(const TTextHit&) const = default;
};

/// A text that is ready for any number of searches with the same PG_FIND_ flags.
class TTextMatcher {
public:
    TTextMatcher(std::string_view text, uint32_t flags);

    /// The first hit at or behind `start`. An empty pattern is found nowhere.
    std::optional<TTextHit> MatchText(std::string_view pattern, size_t start) const;
    /// For terms joined by '&' the hit of the last one, and by '|' that of the first one that occurs.
    std::optional<TTextHit> FindTerms(std::string_view pattern, size_t start) const;

private:
    std::string Folded(std::string_view text) const;
    std::optional<TTextHit> MatchAt(std::string_view pattern, size_t start) const;

    uint32_t flags_;
    std::string text_;
};

std::string_view TrimSpaces(std::string_view text);

/// The trimmed pieces between the '|' signs or, without any, the '&' signs. Empty ones are left out.
std::vector<std::string_view> SplitTerms(std::string_view pattern);

/// At most 254 characters, whether or not the host has ended it.
std::string_view PatternOf(const TFindTextRecord& record);

/// Search as the record asks and put the hit into it. With no text or no pattern its outputs stay.
bool FindTextInString(std::string_view text, TFindTextRecord& record);
/// The same for a block, which may be a search text.
bool FindTextInBlock(ByteView block, TFindTextRecord& record);

/// The parts of a search text. Both are empty when its count does not fit its size.
struct TSearchTextParts {
    explicit TSearchTextParts(ByteView block);

    /// That of the page, then that of the notes and fields.
    std::string_view text;
    /// One 16-bit entry for each character of the page.
    ByteView entries;
};
