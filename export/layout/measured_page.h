// TMeasuredPage: a copy of a recognised page, with the sizes of its characters. Measuring through a device
// context costs more than all the rest of an export, so each character is measured once for each different
// font.
#pragma once

#include <array>
#include <bitset>
#include <map>

#include "export/export_view.h"
#include "recognition/page/ocr_container.h"

class TMeasuredFont {
public:
    explicit TMeasuredFont(const LOGFONTA& font) : font_(font) {}

    const LOGFONTA& LogFont() const { return font_; }
    int32_t Height() const { return std::abs(font_.lfHeight); }
    /// Of a character that the page has in this font.
    SIZE Extent(uint8_t code) const { return extents_[code]; }
    int32_t SpaceWidth() const { return extents_[' '].cx; }
    /// How much of a gap one space stands for; at least 1.
    int32_t GapStep() const;

private:
    friend class TMeasuredPage;

    void Measure(const TExportView& view);

    LOGFONTA font_;
    std::bitset<256> used_;
    std::array<SIZE, 256> extents_ = {};
};

class TMeasuredPage {
public:
    explicit TMeasuredPage(const TExportView& view);
    TMeasuredPage(const TMeasuredPage&) = delete;
    TMeasuredPage& operator=(const TMeasuredPage&) = delete;

    const std::vector<TCharData>& Text() const { return text_; }
    const std::vector<LOGFONTA>& Fonts() const { return fonts_; }
    /// The page's lines, each cut to the characters that exist. One without any has last < first.
    const std::vector<TLineHandle>& Lines() const { return lines_; }
    const TMeasuredFont& FontOfLine(int32_t line) const { return *lineFonts_[line]; }

private:
    TMeasuredFont& FontAt(int32_t index);

    std::vector<TCharData> text_;
    std::vector<LOGFONTA> fonts_;
    std::vector<TLineHandle> lines_;
    std::map<std::string_view, TMeasuredFont> measured_;  ///< By the bytes of their records in fonts_.
    std::vector<const TMeasuredFont*> lineFonts_;
};
