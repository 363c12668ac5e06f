/*
 * Puts an accepted image or page through the library's operations and checks what must hold
 * afterwards. UseImage works on copies and gives bilevel ones to UseMonoImage, which compares the
 * ink before and after each step. UsePage stores the page, exports it through a TPageView that
 * stands in for a window, edits it and stores it again. Many results are dropped, since the calls
 * matter for what they touch in memory.
 */
#include "tests/fuzz/page_use.h"

#include "export/page_export.h"
#include "foundation/file.h"
#include "imaging/filters/bilevel_filters.h"
#include "imaging/tiff/tiff.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/page_painter.h"
#include "tests/support/typed_page.h"

namespace {

/// A larger image takes longer and shows nothing new.
constexpr uint32_t kLargestUsedImage = 100'000;

// Gives the exporter what it asks of a window, without one. It keeps only a reference, so the page
// must outlive it.
class TPageView final : public TExportView {
public:
    explicit TPageView(const TPageContent& page) : page_(page) {}

    HWND WindowHandle() const override { return nullptr; }
    const TOCRContainer& RecognisedPage() const override { return page_.container.Page(); }
    // Window and page coordinates are the same here, so an export rectangle is in page pixels.
    RECT WindowToPage(const RECT& rect) const override { return rect; }
    void DrawProgressBar(int32_t percent) override { Check(percent >= 0 && percent <= 100, "a percentage"); }

    std::vector<SIZE> MeasureCharacters(const LOGFONTA& font, std::string_view characters) const override {
        const LONG height = std::abs(font.lfHeight);
        // All characters get one size. A font height of -20 with no width gives 10 by 20.
        return std::vector<SIZE>(characters.size(),
                                 {font.lfWidth ? std::abs(font.lfWidth) : height / 2, height});
    }

    std::vector<RECT> UnrecognisedPieces() const override {
        std::vector<RECT> rects;
        for (int32_t i = 0; i < page_.pieces.Count(); ++i) rects.push_back(page_.pieces.GetPieceRect(i));
        return rects;
    }

private:
    const TPageContent& page_;
};

// Sends the page to memory, a text file and an RTF file. Only the RTF run drops line breaks and
// limits the export to a rectangle, so both settings are met both ways.
void Export(const TPageContent& page) {
    TPageView view(page);
    for (const uint16_t target : {PG_EXPORT_MEMORY, PG_EXPORT_TEXT_FILE, PG_EXPORT_RTF_FILE}) {
        TExportParams params = ExportTo(target, ScratchPath("export"));
        TExportTools writer;
        if (target == PG_EXPORT_RTF_FILE) {
            params.lineBreaks = 0;
            writer.SetExportRect({0, 0, 500, 500});
        }
        writer.SetParams(params);
        ExportPageText(view, writer);
        RemoveFile(params.name);
    }
}

// Saves each part, loads it into a fresh object and saves that: the bytes must be the same. This
// catches a loader that accepts a block but loses some of it.
void CheckStoresAgain(const TPageContent& page) {
    Check(TPG_WndContainer::IsSoundImage(page.container.WriteImage()), "a stored page image loads");

    const Bytes users = page.users.Save(), photos = page.photos.Get(), pieces = page.pieces.ToBlock();
    TPG_WndUserInfo usersAgain;
    Check(usersAgain.Load(users) && usersAgain.Save() == users, "stored components come back");
    TPG_WndDBFotoList photosAgain;
    Check(photosAgain.Set(photos) && photosAgain.Get() == photos, "stored photos come back");
    TPG_NBMP piecesAgain;
    Check(piecesAgain.Set(pieces, 1, 1) && piecesAgain.ToBlock() == pieces, "stored pieces come back");
}

// Changes the image it is given, so the caller passes a copy. `fromTiff` keeps the original ink
// for the later comparisons.
void UseMonoImage(TRKDib& image) {
    TRKDib fromTiff;
    Check(fromTiff.AttachBlock(TiffToDib(DibToTiff(image.Packed()).Span())), "a written TIFF loads");
    Check(CountBlack(fromTiff) == CountBlack(image), "a TIFF keeps the ink");

    TRKDib changed;
    for (const bool fiveRows : {false, true}) ThickenMono(image, 2, fiveRows, fiveRows, changed);
    image.Rotate90(changed);
    // An empty result is allowed, and only a turn that produced an image has to keep the ink.
    Check(changed.IsEmpty() || CountBlack(changed) == CountBlack(image), "a turn keeps the ink");
    image.CutEmptyBorders();
    Check(CountBlack(fromTiff) == CountBlack(image), "only white is cut off");
    // Trimming can cut ink and inverting changes the count, so these come after the last
    // comparison.
    image.Trim(1, 2, 3, 4);
    image.Invert();
}

}  // namespace

void UseImage(const TRKDib& image) {
    if (image.IsEmpty() || image.BlockSize() > kLargestUsedImage) return;
    TRKDib copy;
    Check(copy.CopyFromBytes(image.Packed()), "a loaded image is whole");

    const int32_t x = image.Width() / 2, y = image.Height() / 2;
    image.BackgroundColor();
    image.WhiteBoxAround(x, y);
    TRKDib changed;
    // The box may reach outside a small image: at a width of 8 it runs from column -1 to 24, so
    // cropping meets both edges.
    changed.CropFrom(image, x - 5, y - 5, x + 20, y + 20);
    BinarizePalette(changed, image);
    if (copy.IsMono()) UseMonoImage(copy);
}

void UsePage(TPageContent& page) {
    CheckStoresAgain(page);
    page.ComputeExtents();
    page.Extent();
    page.users.SearchableText();
    if (!page.container.IsEmpty()) Export(page);

    for (int32_t i = 0; i < page.pieces.Count(); ++i) page.pieces.GetPiece(i);
    // Removes a piece from the middle, so that the ones behind it have to close up before the page
    // is stored again.
    if (!page.pieces.IsEmpty()) page.pieces.DeleteItem(page.pieces.Count() / 2);
    page.CompactText();
    page.SetResolution(72);
    // Stored a second time because the edits above may have left the parts inconsistent.
    CheckStoresAgain(page);
}
