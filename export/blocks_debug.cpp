/*
 * Groups the measured lines of the page into blocks and hands each line's rectangle to the
 * caller's `draw`, labelled with its group and its own number, such as 2 - 17.
 */
#include "export/blocks_debug.h"

#include <cstdlib>
#include <string>

#include "export/layout/adj_set.h"
#include "foundation/gdi_handles.h"

void ShowBlocksDebug(const TExportView& view, HDC dc,
                     const std::function<void(const RECT& rect, std::string_view label)>& draw) {
    const auto randomShade = [] { return std::rand() % 255; };
    const TAdjSet lineRects = BuildLineRects(TMeasuredPage(view));
    for (const std::vector<int32_t>& lines : lineRects.LinesOfGroups()) {
        // Declared before the selection, so that the brush is deleted only after it has left the
        // context.
        const TOwnedBrush brush(CreateSolidBrush(RGB(randomShade(), randomShade(), randomShade())));
        const TSelection selection(dc, brush.Get());
        for (const int32_t line : lines) {
            const TAdjItem& item = lineRects.Items()[line];
            draw(item.rect, std::to_string(item.group) + " - " + std::to_string(line));
        }
    }
}
