/*
 * Takes a page image to a filled result in two phases: text boxes are found and added to a layout,
 * then they are read and what remains on the page is kept. A step that fails gives false and its
 * caller passes that on at once, so after a failure the result may hold part of the page. One
 * progress object goes through the finding and the reading, dividing its range among them and
 * bringing a cancel back. The image handle is shared as well, and the last step erases from it.
 */
#include "recognition/drivers.h"

#include <memory>

#include "foundation/lasting_cancel.h"
#include "imaging/layout/page_analizator.h"
#include "recognition/engine/main_engine.h"
#include "recognition/engine/ocr_data_base.h"
#include "recognition/nets/context_net.h"
#include "recognition/page/leftover_pieces.h"

static_assert(sizeof(TRecognitionParams) == 28);

// The working objects below are made on the heap: together they would take a third of a thread's stack.

namespace {

constexpr int32_t kLayoutPercent = 10;
constexpr int32_t kBoxesPermille = 900;

/// A text box takes one unit of progress for so many pixels.
constexpr uint32_t kPixelsPerUnit = 10;
/// A box of no more units cannot hold a character.
constexpr int32_t kMaxSkippedUnits = 5;
/// Finding the objects of a box takes this share of its units.
constexpr int32_t kExtractionDivisor = 10, kMinExtractionUnits = 2;

int32_t UnitsOf(uint32_t area) {
    return static_cast<int32_t>(area / kPixelsPerUnit);
}

// Both edges belong to the box: one from 0 to 9 each way has 100 pixels, which makes 10 units.
uint32_t AreaOf(const TPageBox& box) {
    return static_cast<uint32_t>(box.right - box.left + 1) * static_cast<uint32_t>(box.bottom - box.top + 1);
}

}  // namespace

bool RecognisePage(const TRecognitionParams& params, HGLOBAL image, const std::string& dataPath,
                   TOCRContainer& result, TProgressCallback callback, void* user) {
    result.xStep = params.xStep;
    result.yStep = params.yStep;

    // The progress object is given the address of host, so host is declared first and destroyed
    // after it.
    TLastingCancel host = {callback, user};
    TCascadeProgres progress(TLastingCancel::Report, &host);
    TProgressLevel level(&progress, 100);
    const auto layout = std::make_unique<TPageContainer>();

    level.SetSubRange(0, kLayoutPercent);
    if (!FindTextBoxes(image, dataPath, *layout, progress)) return false;
    level.SetSubRange(kLayoutPercent + 1, 100);
    return RecogniseLayout(params, image, dataPath, result, *layout, progress);
}

bool FindTextBoxes(HGLOBAL image, const std::string& dataPath, TPageContainer& layout,
                   TCascadeProgres& progress) {
    const auto base = std::make_unique<TPageKontekstDataBase>();
    if (base->Load(dataPath) != ErrorWord::None) return false;

    const TPageKontekstAssocNet context(*base);
    const auto analyzer = std::make_unique<TPageAnalizator>(image, layout, context, &progress);
    analyzer->Run();
    return !progress.IsCancelled() && analyzer->Ok();
}

bool RecogniseLayout(const TRecognitionParams& params, HGLOBAL image, const std::string& dataPath,
                     TOCRContainer& result, const TPageContainer& layout, TCascadeProgres& progress) {
    // Fewer than 10 pixels of text round down to 0 units. Leaving here also keeps ReadTextBoxes
    // from getting a progress range of length 0.
    if (UnitsOf(layout.TextArea()) == 0) return false;
    TProgressLevel level(&progress, 1000);

    level.SetSubRange(0, kBoxesPermille);
    auto bases = std::make_unique<TOCRDataBase>();
    if (bases->Load(dataPath) != ErrorWord::None) return false;
    if (!ReadTextBoxes(image, *bases, result, layout, progress)) return false;
    bases.reset();

    level.Report(kBoxesPermille);
    // This step changes the image, so it must wait until every box has been read from it.
    if (!KeepLeftovers(params, result, layout, image)) return false;
    level.Report(1000);
    // Whatever could not join the page has left its mark in the error word of its list.
    return result.Ok();
}

bool ReadTextBoxes(HGLOBAL image, const TOCRDataBase& bases, TOCRContainer& result,
                   const TPageContainer& layout, TCascadeProgres& progress) {
    const auto stream = std::make_unique<TPageCompactStream>(image, &progress);
    const auto fonts = std::make_unique<TFontList>();
    const auto engine = std::make_unique<TMainOcrEngine>();

    const int32_t total = UnitsOf(layout.TextArea());
    TProgressLevel level(&progress, total);
    int32_t done = 0;
    for (const TTextBox& box : layout.textBoxes) {
        if (level.IsCancelled()) return false;
        const int32_t units = UnitsOf(AreaOf(box));
        // A box of 59 pixels has 5 units and is skipped; one of 60 is read.
        if (units <= kMaxSkippedUnits) continue;

        // With done at 0, a box of 300 units gives 0 to 30 to the extraction and 31 to 300 to the
        // recognition. The smallest box read has 6 units and gets 0 to 2 and 3 to 6, so neither
        // range is empty.
        const int32_t extracted = done + std::max(units / kExtractionDivisor, kMinExtractionUnits);
        level.SetSubRange(done, extracted);
        stream->LoadBox(box, layout);
        if (stream->Error() != 0) return false;

        done += units;
        level.SetSubRange(extracted + 1, done);
        engine->RecogniseStream(image, *stream, bases, result, *fonts, &progress);
        if (engine->HasLostWork()) return false;
        stream->Clear();
    }
    if (level.IsCancelled()) return false;

    engine->FillDocumentFonts();
    // Skipped boxes never add to done, so the loop can end short of the total.
    level.Report(total);
    return result.Ok();
}

bool KeepLeftovers(const TRecognitionParams& params, TOCRContainer& result, const TPageContainer& layout,
                   HGLOBAL image) {
    TBMPScanWriter page(image);
    for (const TFotoBox& box : layout.pictureBoxes) {
        // The box is stored before its pixels are erased, so a failed append leaves that picture
        // in the image. Erasing keeps pictures from being taken for leftover ink below.
        if (!result.photos.Append({box.left, box.top, box.right, box.bottom})) return false;
        page.EraseRect(box.left, box.top, box.right, box.bottom);
    }
    return ExtractLeftoverPieces(result, image, params.pieceThreshold);
}
