// Searching any text for any pattern.
#include "docpane/search/search_terms.h"
#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "foundation/code_page.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

#pragma pack(push, 1)
/// The input is this, the pattern and the block that is searched.
struct TSearchHead {
    // Passed on as they are, so any mix of flags is tried.
    uint8_t flags;
    int32_t start;
    uint8_t patternLength;
};
#pragma pack(pop)

// Both ends of a hit are inclusive, and it may not begin before the place where the search
// started.
void CheckHit(std::string_view text, const TFindTextRecord& record) {
    Check(record.first >= 0 && record.first >= record.start && record.first <= record.last &&
              record.last < std::ssize(text),
          "a hit lies in the text that was searched");
    // Approximate hits and hits for search terms may differ from the pattern, so only their
    // position is checked.
    if (record.approximate || record.flags & PG_FIND_TERMS) return;
    std::string hit(text.substr(record.first, record.last - record.first + 1));
    // The text may have this mark inside a word: "żó`łć" is a hit for "żółć", so the marks go
    // before the two are compared.
    std::erase(hit, '`');
    Check(ToLower(hit) == ToLower(PatternOf(record)), "an exact hit is the pattern");
}

void RunSearch(ByteView input) {
    TByteReader in(input);
    const auto head = in.Read<TSearchHead>();
    TFindTextRecord request = {{}, head.flags, head.start, 0, 0, 0};
    // Declarators are initialised from left to right, so the pattern is taken first and the block
    // gets the rest.
    const ByteView pattern = in.Take(head.patternLength), block = in.Take(in.Remaining());
    MemCopy(request.pattern, pattern.data(), pattern.size());

    TFindTextRecord record = request;
    if (FindTextInString(TextOfBytes(block), record)) CheckHit(TextOfBytes(block), record);
    // The first search wrote to the record, so the second starts again from the request.
    record = request;
    const bool isSearchText = record.flags & PG_FIND_IN_SEARCH_TEXT;
    if (FindTextInBlock(block, record))
        CheckHit(isSearchText ? TSearchTextParts(block).text : TextOfBytes(block), record);
    TPG_SearchTerms().Set(block, request);
}

// Three patterns with two sets of flags make six seeds. The block is a count, the text and that
// many 16-bit entries, so it can be searched as plain text and as stored search text.
TSeeds SearchSeeds() {
    constexpr std::string_view kText = "Zażó`łćw0rd~andnotes"_cp;
    constexpr uint32_t kRecognised = 15;
    TSeeds seeds;
    for (const std::string_view pattern : {"żółć"_cp, "word & notes", "none|za"}) {
        for (const int flags : {0, PG_FIND_TERMS | PG_FIND_TOLERANT | PG_FIND_IN_SEARCH_TEXT}) {
            TByteWriter out;
            out.Write(TSearchHead{static_cast<uint8_t>(flags), 0, static_cast<uint8_t>(pattern.size())});
            out.Put(BytesOfText(pattern));
            out.Write(kRecognised);
            out.Put(BytesOfText(kText));
            for (uint16_t entry = 0; entry < kRecognised; ++entry) out.Write(entry);
            seeds.push_back(out.Release());
        }
    }
    return seeds;
}

const TFuzzTarget search("search", RunSearch, SearchSeeds);

}  // namespace
