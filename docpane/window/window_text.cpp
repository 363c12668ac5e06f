// The window's page as text: its title, and pages laid out from a text file.
#include <algorithm>

#include "docpane/storage/packed_block.h"
#include "docpane/storage/text_import.h"
#include "docpane/view/text_measure.h"
#include "docpane/window/pg_window.h"
#include "foundation/file.h"

// The host and this code share the record, so no padding may creep in. The last term follows the
// size of a handle: 4 bytes in a 32-bit build, 8 in a 64-bit one.
static_assert(sizeof(TImportParams) == 662 + PG_MOST_IMPORTED_PAGES * sizeof(HGLOBAL));

namespace {

constexpr int32_t kShortestTitle = 3;
constexpr size_t kShortestPath = 3;
constexpr int32_t kPagedFontHeight = 40, kUnpagedFontHeight = 12;

/// Empty when the file cannot be read.
std::string ReadTextFile(const std::string& path) {
    return std::string(TextOfBytes(ReadWholeFile(path).value_or(Bytes())));
}

TImportFont ImportFont(int32_t height) {
    TImportFont measured;
    measured.font.lfHeight = height;
    SetField(measured.font.lfFaceName, "Arial");
    const TClientDC screen(nullptr);
    measured.font.lfWidth = CharWidthInFont('m', measured.font, screen.Get());
    const TFontInUse inUse(screen.Get(), measured.font);
    char code = 0;
    // The entries follow the character codes: entry 65 is the width of 'A'. The string is built
    // with an explicit length, since the first code is the zero byte.
    for (int32_t& width : measured.widths) width = TextWidth(screen.Get(), std::string(1, code++));
    return measured;
}

/// Text that was never scanned has no size and no resolution.
TPG_WndContainer TextContainer(TPageHeader header) {
    header.width = header.height = header.xResolution = header.yResolution = 0;
    TPG_WndContainer container;
    container.Header() = header;
    container.MarkFilled();
    return container;
}

}  // namespace

std::string TPG_Window::GetDocumentTitle() const {
    const TOCRContainer& page = page_.container.Page();
    const auto hasHeight = [](const LOGFONTA& font) { return font.lfHeight > 0; };
    if (std::none_of(page.fonts.begin(), page.fonts.end(), hasHeight)) return {};
    for (int32_t i = 0; const TLineHandle* line = page.lines.Get(i); ++i) {
        // Both ends are inclusive: characters 10 to 11 make 2 and are passed over, 10 to 12 make 3
        // and give the title.
        if (line->last - line->first + 1 >= kShortestTitle) return GetLineText(page, i, true);
    }
    return {};
}

void TPG_Window::ImportTextFile(TImportParams& params) {
    // Set before any check, so that every early return reports no blocks to the host.
    params.pageCount = 0;
    const std::string path(TextOfField(params.path));
    if (params.format != 0 || params.linesPerPage == 0 || path.size() < kShortestPath) return;
    const std::string file = ReadTextFile(path);
    const TImportFont font = ImportFont(kPagedFontHeight);

    std::vector<TCountedBlock> blocks;
    TPageContent last;
    // Each round takes one page off the front of the text. What is left after
    // PG_MOST_IMPORTED_PAGES blocks is dropped.
    for (std::string_view rest = file; !rest.empty() && blocks.size() < PG_MOST_IMPORTED_PAGES;) {
        TPG_WndContainer container = TextContainer(page_.container.Header());
        rest = SetTextPage(rest, font, params.linesPerPage, container.Page());
        if (!container.Page().Ok()) return;
        if (container.Page().lines.Count() == 0) continue;
        container.UpdateImageSize();
        // One page that cannot be packed ends the whole import: the blocks made so far go with the
        // vector, and the window keeps its page.
        if (!blocks.emplace_back(PackBlock(container.WriteImage()))) return;
        // Moved only after packing, which still needs the content. The page of the last round is
        // the one that the window will show.
        last.container = std::move(container);
    }
    if (blocks.empty()) return;
    EnterZoomMode();
    // The host's block goes with the window, whatever page it shows; the search text went with the old page.
    last.hostBlock = std::move(page_.hostBlock);
    ReplacePage(std::move(last));
    // Released only now that no step can turn back, so each block has one owner. Three blocks fill
    // entries 0 to 2 and leave pageCount at 3.
    for (TCountedBlock& block : blocks) {
        params.sizes[params.pageCount] = block.Size();
        params.blocks[params.pageCount++] = block.Release();
    }
}

void TPG_Window::LoadTextFileIntoPage(const std::string& path) {
    const std::string file = ReadTextFile(path);
    if (file.empty()) return;
    TPG_WndContainer container = TextContainer(page_.container.Header());
    SetUnpagedText(file, ImportFont(kUnpagedFontHeight), container.Page());
    if (!container.Page().Ok()) return;
    // The old page is left only after the text has been laid out, so that a failure changes
    // nothing.
    LeavePage();
    page_.container = std::move(container);
    page_.searchText.Clear();
    InvalidateRect(window_, nullptr, TRUE);
}
