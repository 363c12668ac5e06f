/*
 * Walks the letters and entries of the memory text in step, and draws each letter at its
 * character's x and its line's y.
 */
#include "export/writer/export_tools.h"
#include "export/writer/memory_text.h"
#include "foundation/byte_reader.h"
#include "foundation/code_page.h"
#include "recognition/page/ocr_container.h"

void TExportTools::DrawMemoryText(HDC dc, const TOCRContainer& page) const {
    TByteReader in(memoryText_.Span());
    for (const char code : in.CountedArray<char>()) {
        // The entries start behind the last letter, where CountedArray has left the reader. One
        // must be read for every letter, even one that is then skipped.
        const int32_t index = CharIndexOfEntry(in.Read<int16_t>()).value_or(-1);
        const TCharData* character = page.text.Get(index);
        const auto line =
            std::find_if(page.lines.begin(), page.lines.end(), [&](const TLineHandle& candidate) {
                return candidate.first <= index && index <= candidate.last;
            });
        if (!character || line == page.lines.end()) continue;
        const auto letter = static_cast<wchar_t>(UnicodeOf(code));
        TextOutW(dc, character->origin, line->y, &letter, 1);
    }
}
