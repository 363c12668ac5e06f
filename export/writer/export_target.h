// TExportTarget: one open destination of the export writer, and the functions that open each of the six.
#pragma once

#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include "foundation/counted_memory.h"
#include "pg_pane2.h"

/// The font of the text that follows.
struct TRunFont {
    const LOGFONTA& font;
    int32_t index;
    double scale;
    int32_t position;

    std::string_view Face() const { return TextOfField(font.lfFaceName); }
    int32_t Height() const { return std::abs(font.lfHeight); }
    bool IsBold() const { return font.lfWeight > FW_MEDIUM; }
    bool IsItalic() const { return font.lfItalic != 0; }
};

class TExportTarget {
public:
    virtual ~TExportTarget() = default;

    virtual bool SetFont(const TRunFont&) { return true; }
    virtual void RecordCharIndex(int32_t) {}
    virtual bool WriteText(std::string_view run) = 0;
    virtual bool EndLine() = 0;
    virtual bool EndBlock() = 0;
    /// Delivers what has been collected. Nothing is called after it.
    virtual bool Close() = 0;
};

template <class Target>
std::unique_ptr<TExportTarget> IfOpen(std::unique_ptr<Target> target) {
    if (!target->IsOpen()) return nullptr;
    return target;
}

// Each gives null when its destination cannot be had.
std::unique_ptr<TExportTarget> OpenTextFile(const TExportParams& params);
std::unique_ptr<TExportTarget> OpenClipboardText(const TExportParams& params, HWND owner);
std::unique_ptr<TExportTarget> OpenWordProcessor(const TExportParams& params);
std::unique_ptr<TExportTarget> OpenSpreadsheet();
std::unique_ptr<TExportTarget> OpenRtfFile(const TExportParams& params, std::span<const LOGFONTA> fonts);
/// Empties `result` now and fills it on Close.
std::unique_ptr<TExportTarget> OpenMemoryText(TCountedBlock& result);
