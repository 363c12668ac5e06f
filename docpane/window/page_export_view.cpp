/*
 * Supplies the export with character sizes and unrecognised pieces, and builds a page's search
 * text from an export to memory. SearchText passes this object to ExportPageText as the view, then
 * splits the writer's result and puts the components' text in the middle.
 */
#include "docpane/window/page_export_view.h"

#include "docpane/view/text_measure.h"
#include "docpane/window/language.h"
#include "export/page_export.h"

std::vector<SIZE> TPageExportView::MeasureCharacters(const LOGFONTA& font,
                                                     std::string_view characters) const {
    const TClientDC screen(nullptr);
    const TFontInUse inUse(screen.Get(), font);
    std::vector<SIZE> sizes;
    // One size for each character in order, repeats included, so the results match the input by
    // index.
    for (const char& character : characters) sizes.push_back(GetTextSize(screen.Get(), {&character, 1}));
    return sizes;
}

std::vector<RECT> TPageExportView::UnrecognisedPieces() const {
    std::vector<RECT> rects;
    for (int32_t i = 0; i < page_.pieces.Count(); ++i) rects.push_back(page_.pieces.GetPieceRect(i));
    return rects;
}

std::optional<Bytes> TPageExportView::SearchText() {
    DrawProgressBar(0);
    const std::string components = page_.users.SearchableText();
    TExportTools writer;
    if (!page_.container.IsEmpty()) {
        TExportParams params = {};
        params.lineBreaks = 1;
        params.target = PG_EXPORT_MEMORY;
        writer.SetParams(params);
        status_.SetOperation(LangText("Optymalizacja", "Packing"));
        if (!ExportPageText(*this, writer)) return std::nullopt;
    }

    TByteReader recognised(writer.MemoryText().Span());
    const auto count = recognised.Read<uint32_t>();
    if (count == 0 && components.empty()) return Bytes();
    TByteWriter out;
    // The count covers only the recognised characters. With 3 of them and 5 bytes of component
    // text, the result is 4 + 3 + 5 + 6 = 18 bytes.
    out.Write(count);
    out.Put(recognised.Take(count));
    out.Put(BytesOfText(components));
    // Widened first, so that doubling a large count does not overflow 32 bits.
    out.Put(recognised.Take(uint64_t{count} * sizeof(int16_t)));
    return out.Release();
}
