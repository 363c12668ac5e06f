// The export: the recognised page, or a rectangle of it, in reading order.
//
// Lines that touch are joined into blocks, and each block is cut from top to bottom into bands, which become
// the lines of the output. There is no cancel point, and no messages are pumped. Sent messages do reach the
// host, from the progress bar, the clipboard and the wait for a DDE server, and it may answer by replacing
// the page. So the page is copied before any of these, and is written as it was when the export began.
#pragma once

#include "export/export_view.h"
#include "export/writer/export_tools.h"

/// Opens the writer, writes the page and closes it. False when the target could not be opened or did not take
/// all of the text; no message is shown.
bool ExportPageText(TExportView& view, TExportTools& writer);

/// The whole page, through a writer of its own. The caller sets the status window first and clears it after.
bool ExportPageWithParams(TExportView& view, const TExportParams& params);
