// What is found in a text, and which characters of a page that marks.
#include <gtest/gtest.h>

#include "docpane/search/search_terms.h"
#include "export/writer/memory_text.h"
#include "foundation/byte_writer.h"
#include "foundation/code_page.h"

namespace {

constexpr uint32_t kCase = PG_FIND_MATCH_CASE, kTerms = PG_FIND_TERMS, kTolerant = PG_FIND_TOLERANT;
constexpr uint32_t kBlock = PG_FIND_IN_SEARCH_TEXT;
constexpr int32_t kUntouched = 77;

TFindTextRecord Query(std::string_view pattern, uint32_t flags, int32_t start = 0) {
    TFindTextRecord record = {{}, flags, start, kUntouched, kUntouched, 0};
    SetField(record.pattern, pattern);
    return record;
}

/// "2-4" for an exact hit, "2~4" for an approximate one, "" for none.
std::string Outcome(bool found, const TFindTextRecord& record) {
    if (!found) return record.first == -1 && record.last == -1 ? "" : "untouched";
    return std::to_string(record.first) + (record.approximate ? "~" : "-") + std::to_string(record.last);
}

Bytes SearchText(std::string_view page, std::string_view notes, const std::vector<int16_t>& entries) {
    TByteWriter out;
    out.Write(static_cast<uint32_t>(page.size()));
    out.Put(BytesOfText(page));
    out.Put(BytesOfText(notes));
    out.Array(entries);
    return out.Release();
}

/// The marked characters; an approximate one as "~3".
std::string Marked(ByteView searchText, const TFindTextRecord& record) {
    TPG_SearchTerms terms;
    terms.Set(searchText, record);
    std::string marked;
    for (const TSearchMark& mark : terms.Marks()) {
        marked += (mark.approximate ? "~" : "") + std::to_string(mark.character) + " ";
    }
    return marked;
}

TEST(TextMatch, FindsPatternsAndTerms) {
    const struct {
        std::string_view text, pattern;
        uint32_t flags;
        const char* outcome;
        int32_t start = 0;
    } cases[] = {
        {"x1l0", "ilo", kTolerant, "1~3"},
        {"x1l0", "ilo", 0, ""},
        {"zolw", "żółw"_cp, kTolerant, "0~3"},
        {"zle", "źle"_cp, kTolerant, ""},  // z and ź are each confused with ż, but not with one another
        {"a~ab", "ab", kTolerant, "2-3"},
        {"a~c", "abc", kTolerant, "0~2"},
        {"a~c", "abc", 0, ""},
        {"a~c", "a~c", kTolerant, "0~2"},
        {"wo`rd`", "word", 0, "0-4"},
        {"x``wo`rd", "word", kTolerant, "1-7"},
        {"żółw"_cp, "ŻÓŁW"_cp, 0, "0-3"},
        {"żółw"_cp, "Żółw"_cp, kCase | kTolerant, ""},
        {"abab", "ab", 0, "2-3", 1},
        {"abab", "ab", 0, "0-1", -5},
        {"abab", "ab", 0, "", 4},
        {std::string_view("a`bc", 3), "abc", kTolerant, ""},
        {"pies kot", " kot & pies ", kTerms, "0-3"},
        {"pies kot", "kot & mysz", kTerms, ""},
        {"pies kot", "kot & pies", 0, ""},
        {"kot", "mysz | kot | pies", kTerms, "0-2"},
        {"kot pies mysz", "kot & pies | mysz", kTerms, ""},
        {"kot", "mysz | ", kTerms, ""},
        {"kot", "", 0, "untouched"},
        {"", "kot", 0, "untouched"},
    };
    for (const auto& c : cases) {
        TFindTextRecord record = Query(c.pattern, c.flags, c.start);
        const bool found = FindTextInString(c.text, record);
        EXPECT_EQ(Outcome(found, record), c.outcome) << ToUtf8(c.pattern) << " in " << ToUtf8(c.text);
    }
}

TEST(TextMatch, SearchesOnlyTheTextOfASearchTextAndDistrustsItsCount) {
    const Bytes block = SearchText("ab", "cd", {'x' | 'y' << 8, 0});
    const auto outcome = [](ByteView bytes, std::string_view pattern, uint32_t flags) {
        TFindTextRecord record = Query(pattern, flags);
        const bool found = FindTextInBlock(bytes, record);
        return Outcome(found, record);
    };
    EXPECT_EQ(outcome(block, "bc", kBlock), "1-2");
    EXPECT_EQ(outcome(block, "xy", kBlock), "");
    EXPECT_EQ(outcome(block, "xy", 0), "8-9");
    for (const Bytes& damaged : {Bytes{1, 'a'}, Bytes{2, 0, 0, 0, 'a', 0, 0}, Bytes{0, 0, 0, 0x80, 'a'}}) {
        EXPECT_EQ(outcome(damaged, "a", kBlock), "untouched");
    }
}

TEST(SearchTerms, MarkEveryHitOfEveryTermOnceThePageMatches) {
    const Bytes page = SearchText("a&bk~ta", "note", {10, 11, 12, 20, -21, 22, kNoCharIndex});
    const struct {
        const char* pattern;
        uint32_t flags;
        const char* marked;
    } cases[] = {
        {"kot | b", kTerms | kTolerant, "~20 ~21 ~22 12 "},
        {"b & kot", kTerms, ""},
        {"b & note", kTerms, "12 "},
        {"tan", 0, ""},
        {"a&b", 0, "10 12 "},
        {"b&a", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Marked(page, Query(c.pattern, c.flags | kBlock, 5)), c.marked) << c.pattern;
    }

    std::string many;
    for (int i = 0; i < 34; ++i) many += "q|";
    EXPECT_EQ(Marked(page, Query(many + "b|k", kTerms | kBlock)), "12 ");
}

}  // namespace
