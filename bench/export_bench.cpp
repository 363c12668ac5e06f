/*
 * Times the export of typed pages to memory, to a text file and to RTF. Beside the plain times it
 * checks ratios, which show how the cost grows with the length of the text and with the number of
 * loose pieces, whatever the speed of the machine. TProsePage lays out the text and measures its
 * characters, and Speckle then adds pieces to a page that has already been timed without them.
 */
#include "bench/bench.h"
#include "export/page_export.h"
#include "foundation/code_page.h"
#include "foundation/gdi_handles.h"
#include "tests/support/page_painter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/typed_page.h"

namespace {

/// One column of prose in eight fonts, with an unrecognised piece beside every line. It is measured through a
/// device context, as in the viewer.
class TProsePage final : public TTypedPage {
public:
    explicit TProsePage(int32_t characters) {
        constexpr int32_t kFonts = 8, kLineLength = 70;
        // Lines use fonts 0 to 7, and this adds those from 1 on. The heights rise by one at every
        // second font, from kHeight to kHeight + 3.
        for (int32_t i = 1; i < kFonts; ++i) AddFont("Arial CE", kHeight + i / 2, FW_NORMAL, i % 2);
        const std::string_view prose = PolishProse();
        for (int32_t line = 0; page.text.Count() < characters; ++line) {
            const int32_t y = line * (kHeight + 4);
            Type(100, y, prose.substr(line * kLineLength % (prose.size() - kLineLength), kLineLength),
                 line % kFonts);
            pieces.push_back({20, y, 36, y + kHeight});
        }
    }

    std::vector<SIZE> MeasureCharacters(const LOGFONTA& font, std::string_view characters) const override {
        // The order of these three matters: the selection is destroyed first, then the font, then
        // the context, and GDI should not be asked to delete a font that is still selected.
        const TClientDC screen(nullptr);
        const TOwnedFont handle(CreateFontIndirectA(&font));
        const TSelection selection(screen.Get(), handle.Get());
        std::vector<SIZE> extents;
        for (const wchar_t letter : ToWide(characters)) {
            // Each letter is measured alone, so kerning between neighbours plays no part.
            GetTextExtentPointW(screen.Get(), &letter, 1, &extents.emplace_back());
        }
        return extents;
    }
};

/// A speck in the gap after every character, as on a page of noise. Each gap must look for the specks in it.
void Speckle(TProsePage& page) {
    for (const TLineHandle& line : page.page.lines) {
        for (int32_t i = line.first; i <= line.last; ++i) {
            // A character that ends at 200 gets a speck from 201 to 205.
            const int32_t right = page.page.text.Get(i)->right;
            page.pieces.push_back({right + 1, line.y + 10, right + 5, line.y + 14});
        }
    }
}

}  // namespace

BENCH(Export) {
    const TTempFolder folder;
    TProsePage page(3'000), longPage(30'000);
    const std::pair<std::string, uint16_t> targets[] = {
        {"memory", PG_EXPORT_MEMORY}, {"a text file", PG_EXPORT_TEXT_FILE}, {"RTF", PG_EXPORT_RTF_FILE}};
    for (const auto& [name, target] : targets) {
        const TExportParams params = ExportTo(target, folder.Path("page"));
        const double time = Milliseconds([&] { ExportPageWithParams(page, params); }, 20);
        const double longTime = Milliseconds([&] { ExportPageWithParams(longPage, params); }, 20);
        Figure("3,000 characters to " + name, time, "ms", AtMost(20));
        // Cost in proportion to the text gives about 10, and quadratic cost would near 100.
        Figure("ten times the text to " + name, longTime / time, "times as long", AtMost(15));
    }

    TProsePage speckled(30'000);
    const TExportParams toMemory = ExportTo(PG_EXPORT_MEMORY);
    // The same page is timed before and after Speckle, so the ratio shows the specks alone.
    const double clean = Milliseconds([&] { ExportPageWithParams(speckled, toMemory); }, 20);
    Speckle(speckled);
    const double speckledTime = Milliseconds([&] { ExportPageWithParams(speckled, toMemory); }, 20);
    Figure("30,000 characters among as many specks, to memory", speckledTime / clean, "times as long",
           AtMost(3));
}
