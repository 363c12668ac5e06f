// TExportTools: the export writer. It offers the same six operations for every target, so that the layout
// need not know where the text goes. While it is closed, they do nothing and return false.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "foundation/counted_memory.h"
#include "pg_pane2.h"

class TExportTarget;
struct TOCRContainer;

class TExportTools {
public:
    /// A closed writer for the whole page, to the clipboard, with line breaks.
    TExportTools();
    ~TExportTools();

    /// Closes the writer and returns the new target. The rectangle stays.
    int32_t SetParams(const TExportParams& params);
    const TExportParams& Params() const { return params_; }

    /// From now on only the characters that touch this rectangle of the window are exported.
    void SetExportRect(const RECT& rect) { rect_ = rect; }
    /// Nothing for the whole page.
    const std::optional<RECT>& ExportRect() const { return rect_; }

    /// Closes whatever is open first. The window opens the clipboard; the fonts are those that SetFont
    /// indexes.
    bool Open(HWND window, std::span<const LOGFONTA> fonts);
    /// `scale` turns the font's height into points; `position` raises the text by so many points.
    bool SetFont(const LOGFONTA& font, int32_t fontIndex, double scale, int32_t position);
    /// Writes a run: the text of one line that is in one font.
    bool WriteText(std::string_view run);
    bool EndLine();
    bool EndBlock();
    /// False also when the file, the clipboard or the memory block could not be completed.
    bool Close();
    /// For a text that could not be collected whole. Closes without delivering what was collected: a file
    /// keeps what it had, and the memory text stays empty. What went to the word processor or the
    /// spreadsheet stays there, unsaved.
    void Abandon();

    /// Notes which of the page's characters comes next, for the memory text.
    void RecordCharIndex(int32_t index);

    /// The result of the last export to memory (see memory_text.h); empty when there was no text.
    const TCountedBlock& MemoryText() const { return memoryText_; }
    /// Draws that result where its characters lie on the page, to check its indices by eye.
    void DrawMemoryText(HDC dc, const TOCRContainer& page) const;

private:
    std::unique_ptr<TExportTarget> OpenTarget(HWND window, std::span<const LOGFONTA> fonts);

    TExportParams params_ = {};
    std::optional<RECT> rect_;
    TCountedBlock memoryText_;
    std::unique_ptr<TExportTarget> target_;  ///< Null while closed.
};
