#include "export/page_export.h"

#include <utility>

#include "export/layout/adj_set.h"
#include "export/layout/line_writer.h"
#include "foundation/export_guard.h"

namespace {

// The progress bar, in thousandths.
constexpr int32_t kOpened = 10;
constexpr int32_t kLinesGrouped = 100;
constexpr int32_t kShareOfBlocks = 800;
constexpr int32_t kBlocksWritten = 950;
constexpr int32_t kClosed = 1000;

/// A band starts at the bottom of the one before it unless that lies more than so many heights further down.
constexpr double kMaxBandAdvance = 1.2;

/// Drawing the bar is dear, so it is drawn only when it changes.
class TExportProgress {
public:
    explicit TExportProgress(TExportView& view) : view_(view) {}

    void Show(double thousandths) {
        const auto percent = static_cast<int32_t>(0.1 * thousandths);
        if (std::exchange(shown_, percent) != percent) view_.DrawProgressBar(percent);
    }

private:
    TExportView& view_;
    int32_t shown_ = -1;
};

int32_t NextBandTop(int32_t y, double bandBottom, double height) {
    const bool follows = bandBottom > y && bandBottom - y < kMaxBandAdvance * height;
    return std::max(static_cast<int32_t>(follows ? bandBottom : y + height), y + 1);
}

/// Writes the blocks of a page. It takes all that it needs of the view when it is made.
class TBlockExport {
public:
    TBlockExport(const TExportView& view, TExportTools& writer, TExportProgress& progress)
        : writer_(writer),
          progress_(progress),
          page_(view),
          lineWriter_(page_, view.UnrecognisedPieces(), writer, DictCharList()) {
        if (writer.ExportRect()) rect_ = view.WindowToPage(*writer.ExportRect());
    }

    std::span<const LOGFONTA> Fonts() const { return page_.Fonts(); }

    /// The writer must be open. False when memory ran out, so that the text is not whole.
    bool Run() {
        const TAdjSet lineRects = BuildLineRects(page_);
        progress_.Show(kLinesGrouped);

        const int32_t share = kShareOfBlocks / std::max(lineRects.GroupCount(), 1);
        int32_t done = kLinesGrouped;
        for (const std::vector<int32_t>& lines : lineRects.LinesOfGroups()) {
            block_.CollectBlockItems(page_, lines, rect_);
            if (block_.HasCharactersLeft()) WriteBlock(done, share);
            done += share;
            progress_.Show(done);
        }
        return block_.Ok() && band_.items.Error() == ErrorWord::None;
    }

    /// False once the target has refused something that was sent to it.
    bool AllTaken() const { return lineWriter_.AllTaken() && blockEndsTaken_; }

private:
    void WriteBlock(int32_t progressBase, int32_t progressShare) {
        const double height = block_.HeightAverage();
        const int32_t firstTop = block_.FirstBandTop();
        const double span = block_.LastBandTop() - firstTop;
        const double rate = span > 0 ? progressShare / span : 0;

        // The bands can step over a small last line, which then needs one more.
        for (int32_t y = firstTop; y <= block_.LastBandTop() || block_.HasCharactersLeft();) {
            block_.CollectLineItems(y, static_cast<int32_t>(height + y), band_);
            lineWriter_.ExportLine(block_, band_);
            y = NextBandTop(y, band_.bottom.Value(), height);
            progress_.Show(progressBase + std::min<double>((y - firstTop) * rate, progressShare));
        }
        blockEndsTaken_ &= writer_.EndBlock();
    }

    TExportTools& writer_;
    TExportProgress& progress_;
    const TMeasuredPage page_;
    TLineWriter lineWriter_;
    std::optional<RECT> rect_;
    TTextBlock block_;
    TBand band_;
    bool blockEndsTaken_ = true;
};

}  // namespace

bool ExportPageText(TExportView& view, TExportTools& writer) {
    TExportProgress progress(view);
    TBlockExport blocks(view, writer, progress);
    progress.Show(0);
    if (!writer.Open(view.WindowHandle(), blocks.Fonts())) return false;
    progress.Show(kOpened);

    DictCharList().Clear();
    // The writer may outlive this call, and must not keep the clipboard open should memory run out.
    const bool collected = Guarded(false, [&] { return blocks.Run(); });

    progress.Show(kBlocksWritten);
    // Half a text would take the place of a whole one. A target that refused a command has the rest of the
    // text all the same, and is closed as usual: the document is saved, the last column ended.
    if (!collected) writer.Abandon();
    const bool closed = collected && writer.Close();
    progress.Show(kClosed);
    return closed && blocks.AllTaken();
}

bool ExportPageWithParams(TExportView& view, const TExportParams& params) {
    TExportTools writer;
    writer.SetParams(params);
    return ExportPageText(view, writer);
}
