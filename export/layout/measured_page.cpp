/*
 * Copies the page, notes which characters each different font is used for, and then measures every
 * font in one request. All lines must be noted before the measuring starts.
 */
#include "export/layout/measured_page.h"

#include <string>

int32_t TMeasuredFont::GapStep() const {
    return std::max<int32_t>(font_.lfWidth >= 1 ? font_.lfWidth : extents_['m'].cx, 1);
}

void TMeasuredFont::Measure(const TExportView& view) {
    used_.set(' ');
    // GapStep falls back on the width of 'm' when the font names none.
    if (font_.lfWidth < 1) used_.set('m');

    std::string characters;
    for (size_t code = 0; code < used_.size(); ++code) {
        if (used_[code]) characters += static_cast<char>(code);
    }
    const std::vector<SIZE> extents = view.MeasureCharacters(font_, characters);
    // Characters for which the view returns no extent keep a size of zero.
    for (size_t i = 0; i < std::min(characters.size(), extents.size()); ++i)
        extents_[characters[i]] = extents[i];
}

TMeasuredPage::TMeasuredPage(const TExportView& view) {
    const TOCRContainer& page = view.RecognisedPage();
    text_.assign(page.text.begin(), page.text.end());
    fonts_.assign(page.fonts.begin(), page.fonts.end());
    for (TLineHandle line : page.lines) {
        line.first = std::max(line.first, 0);
        // On an empty page last becomes -1, so the loop below does not run.
        line.last = std::min(line.last, page.text.Count() - 1);
        TMeasuredFont& font = FontAt(line.font);
        for (int32_t i = line.first; i <= line.last; ++i) font.used_.set(text_[i].code);
        lines_.push_back(line);
        // The pointer stays good because a std::map does not move its elements.
        lineFonts_.push_back(&font);
    }
    for (auto& [bytes, font] : measured_) font.Measure(view);
}

TMeasuredFont& TMeasuredPage::FontAt(int32_t index) {
    static constexpr LOGFONTA kMissingFont = {};
    const LOGFONTA& font = index >= 0 && index < std::ssize(fonts_) ? fonts_[index] : kMissingFont;
    // Fonts with equal bytes share one entry.
    return measured_.try_emplace(TextOfBytes(BytesOf(font)), font).first->second;
}
