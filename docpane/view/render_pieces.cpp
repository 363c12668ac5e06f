// The unrecognised pieces, drawn as runs of ink.
#include "docpane/view/page_renderer.h"
#include "foundation/gdi_handles.h"

namespace {

constexpr COLORREF kMarkedPiece = RGB(128, 0, 128);
constexpr uint8_t kAllInk = 0x00;

}  // namespace

void TPageRenderer::DrawPieces() const {
    const TOwnedPen pen(look_.markPieces ? CreatePen(PS_SOLID, 0, kMarkedPiece) : nullptr);
    const TSelection selection(dc_, pen.Get());
    const TPG_NBMP& pieces = page_.pieces;
    for (int32_t i = 0; i < pieces.Count(); ++i) {
        if (map_.IsRectVisible(pieces.GetPieceRect(i)))
            DrawPiece(pieces.GetPiece(i), pieces.GetPieceEntry(i));
    }
}

void TPageRenderer::DrawPiece(ByteView mask, const TPicturePiece& entry) const {
    // From afar several mask rows fall on one window row: of every period + 1, the last two are enough.
    const int32_t period = map_.Scale() >= 1 ? 0 : Truncate(0.5 / map_.Scale());
    for (int32_t row = 0; row < entry.rows; ++row) {
        if (row % (period + 1) < period - 1) continue;
        DrawPieceRow(mask.subspan(row * entry.bytesPerRow, entry.bytesPerRow), entry.left,
                     Truncate(entry.top + static_cast<double>(page_.pieces.YStep()) * row));
    }
}

void TPageRenderer::DrawPieceRow(ByteView row, int32_t left, int32_t y) const {
    const int32_t extraRows = Truncate(page_.pieces.YStep() * map_.Scale() + 1.0);
    const int64_t step = page_.pieces.XStep();
    bool open = false;
    int64_t start = 0, end = 0;
    const auto close = [&] {
        if (open) map_.DrawRowLines(Truncate(start), Truncate(end), y, extraRows);
        open = false;
    };
    for (size_t column = 0; column < 8 * row.size(); ++column) {
        const uint8_t byte = row[column / 8];
        if (byte >> column % 8 & 1) {
            close();
        } else if (open) {
            end += step;
        } else {
            open = true;
            start = left + static_cast<int64_t>(column) * step;
            // A run that opens with a whole byte counts its first column in full, any other as one unit.
            end = start + 1 + (byte == kAllInk ? step : 0);
        }
    }
    close();
}
