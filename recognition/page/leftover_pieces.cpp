/*
 * Finds an image's connected components and stores the live ones as pieces; both entry points
 * differ only in the clip.
 */
#include "recognition/page/leftover_pieces.h"

#include <memory>

#include "imaging/components/compact_streams.h"

namespace {

// Pieces are stored even when the stream reports an error, so false can still leave some on the
// page.
bool ExtractPieces(TOCRContainer& page, HGLOBAL image, const RECT* clip, int32_t minPixels) {
    const auto stream = std::make_unique<TCompactStream>(image, clip);
    stream->Run();
    page.StoreObjectPieces(stream->Objects(), ObjectState::Live, minPixels);
    return stream->Error() == 0;
}

}  // namespace

bool ExtractLeftoverPieces(TOCRContainer& page, HGLOBAL image, int32_t minPixels) {
    return ExtractPieces(page, image, nullptr, minPixels);
}

bool ExtractPiecesInRect(TOCRContainer& page, HGLOBAL image, const RECT& rect, int32_t minPixels) {
    return ExtractPieces(page, image, &rect, minPixels);
}
