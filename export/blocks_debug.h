// The viewer's diagnostic commands for the export.
#pragma once

#include <functional>

#include "export/export_view.h"

/// Shows how the lines are joined into blocks. With a brush of its block's colour selected into `dc`, every
/// line goes to `draw`, which paints the rectangle (in page units) as a filled frame with the label centred.
void ShowBlocksDebug(const TExportView& view, HDC dc,
                     const std::function<void(const RECT& rect, std::string_view label)>& draw);

/// Commands that are accepted and have no effect.
inline void BlocksDebugStub(const TExportView&) {}
inline void ExportToWordFileStub(const TExportView&, std::string_view /*documentPath*/, bool /*flag*/) {}
