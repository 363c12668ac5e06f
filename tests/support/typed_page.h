// TTypedPage: a recognised page that is typed as on a typewriter, and a view of it that needs no window.
//
// In every font a character's cell is kPitch wide, with ink to within kBearing of its sides.
#pragma once

#include "export/export_view.h"
#include "pg_pane2.h"
#include "recognition/page/ocr_container.h"

class TTypedPage : public TExportView {
public:
    static constexpr int32_t kPitch = 20, kBearing = 2, kSpaceWidth = 10, kHeight = 40;
    /// The window shows the page at half its size.
    static constexpr int32_t kUnitsPerPixel = 2;

    /// Font 0 is a regular one.
    TTypedPage() { AddFont("Times New Roman CE"); }

    int32_t AddFont(std::string_view face, int32_t height = kHeight, int32_t weight = FW_NORMAL,
                    bool italic = false) {
        LOGFONTA font = {};
        font.lfHeight = height;
        font.lfWeight = weight;
        font.lfItalic = italic;
        SetField(font.lfFaceName, face);
        page.fonts.Append(font);
        return page.fonts.Count() - 1;
    }

    /// One line. A space leaves a cell empty.
    void Type(int32_t x, int32_t y, std::string_view text, int32_t font = 0) {
        const int32_t first = page.text.Count();
        int32_t origin = x;
        for (const char code : text) {
            if (code != ' ') {
                page.text.Append({code, static_cast<int16_t>(origin), static_cast<int16_t>(origin + kBearing),
                                  static_cast<int16_t>(origin + kPitch - kBearing)});
            }
            origin += kPitch;
        }
        page.lines.Append({first, page.text.Count() - 1, font, x, y});
    }

    HWND WindowHandle() const override { return window; }
    const TOCRContainer& RecognisedPage() const override { return page; }
    std::vector<RECT> UnrecognisedPieces() const override { return pieces; }
    void DrawProgressBar(int32_t percent) override { progress.push_back(percent); }

    std::vector<SIZE> MeasureCharacters(const LOGFONTA& font, std::string_view characters) const override {
        std::vector<SIZE> extents;
        for (const char code : characters) {
            const int32_t width = code == ' ' ? kSpaceWidth : kPitch;
            extents.push_back({font.lfHeight != 0 ? width : 0, font.lfHeight});
        }
        ++fontsMeasured;
        return extents;
    }

    RECT WindowToPage(const RECT& rect) const override {
        return {rect.left * kUnitsPerPixel, rect.top * kUnitsPerPixel, rect.right * kUnitsPerPixel,
                rect.bottom * kUnitsPerPixel};
    }

    HWND window = nullptr;
    TOCRContainer page;
    std::vector<RECT> pieces;
    std::vector<int32_t> progress;
    mutable int32_t fontsMeasured = 0;
};

/// With line breaks and table marks.
inline TExportParams ExportTo(uint16_t target, std::string_view name = {}) {
    TExportParams params = {
        .lineBreaks = 1, .reserved = 0, .tableMarks = 1, .append = 0, .target = target, .name = {}};
    SetField(params.name, name);
    return params;
}
