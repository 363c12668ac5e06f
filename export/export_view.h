// TExportView: what the export needs of the window whose page it writes. The viewer implements it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

struct TOCRContainer;

class TExportView {
public:
    /// The window that opens the clipboard.
    virtual HWND WindowHandle() const = 0;

    virtual const TOCRContainer& RecognisedPage() const = 0;

    /// The extent of each of the characters, measured alone in a font made from `font`.
    /// An export asks once for every different font.
    virtual std::vector<SIZE> MeasureCharacters(const LOGFONTA& font, std::string_view characters) const = 0;

    /// From window pixels to page units.
    virtual RECT WindowToPage(const RECT& rect) const = 0;

    /// The rectangle of every unrecognised piece: x, y, x + 8 * bytes per row * x step, y + rows * y step.
    virtual std::vector<RECT> UnrecognisedPieces() const = 0;

    virtual void DrawProgressBar(int32_t percent) = 0;

protected:
    ~TExportView() = default;
};
