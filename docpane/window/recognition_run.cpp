#include "docpane/window/recognition_run.h"

#include <algorithm>

#include "docpane/storage/coordinates.h"
#include "docpane/view/drawing.h"
#include "docpane/window/language.h"
#include "imaging/filters/bilevel_filters.h"

namespace {

constexpr float kMinimumSlope = 0.007f;
constexpr double kInchesPerMetre = 39.37007874015748;
constexpr double kMetresPerInch = 0.0254;
constexpr TRecognitionOptions kDefaults = PG_DEFAULT_RECOGNITION_OPTIONS;
constexpr int16_t kNoExtraPass = -1;

void RunRotation(TRKDib& image, float minimumSlope, const TWorkWatch& watch) {
    constexpr int32_t kPercentRange = 100;
    RotationProcess(image.Handle(), minimumSlope, watch.callback, watch.user, kPercentRange);
}

}  // namespace

int32_t ToIntHalfUp(double value) {
    return Truncate(value) + (Truncate(10 * value) % 10 >= 5);
}

void StraightenPage(TRKDib& image, const TWorkWatch& watch) {
    watch.status.SetOperation(LangText("Prostowanie", "Straightening"));
    RunRotation(image, kMinimumSlope, watch);
}

std::optional<TPageContent> TRecognitionRun::Recognise(const TPageContent& scan) {
    page_.container.Header() = scan.container.Header();
    if (!page_.image.CopyFrom(scan.image)) return std::nullopt;
    SetResolution();
    const bool recognised = page_.image.IsMono() ? RecogniseMono() : RecognisePalette();
    if (!recognised || !Tidy()) return std::nullopt;
    return std::move(page_);
}

void TRecognitionRun::SetResolution() {
    BITMAPINFOHEADER& image = *page_.image.InfoHeader();
    for (LONG* stated : {&image.biXPelsPerMeter, &image.biYPelsPerMeter}) {
        if (*stated <= 0) *stated = Truncate(options_.assumedResolution * kInchesPerMetre + 1.0);
    }
    const double working =
        options_.workingResolution ? options_.workingResolution : kDefaults.workingResolution;
    const double across = image.biXPelsPerMeter * kMetresPerInch,
                 down = image.biYPelsPerMeter * kMetresPerInch;
    TPageHeader& header = page_.container.Header();
    header.xResolution = StoredWord(Truncate(across), 0);
    header.yResolution = StoredWord(Truncate(down), 0);
    header.xReduction = StoredWord(ToIntHalfUp(across / working), 1);
    header.yReduction = StoredWord(ToIntHalfUp(down / working), 1);
}

bool TRecognitionRun::RecogniseMono() {
    TRKDib& image = page_.image;
    const bool negative = image.IsNegative();
    page_.container.Header().backgroundColour = image.PaperColor(negative);
    if (negative) {
        watch_.status.SetText(LangText("Optymalizacja...", "Packing"));
        image.Invert();
    }
    if (options_.straighten) StraightenPage(image, watch_);

    TRKDib thickened;
    const bool extraPass = !negative && options_.thickenThreshold != kNoExtraPass;
    if (extraPass) {
        if (!thickened.CopyFromBytes(image.Packed())) return false;
        ThickenMono(image, options_.thickenThreshold, options_.thickenFiveRows, false, thickened);
        MessageBeep(static_cast<UINT>(-1));
    } else if (!negative) {
        watch_.status.SetOperation(LangText("Indeksowanie", "Indexing"));
        NextStage();
    }

    // The engine erases what it has read, and the pictures too.
    const TRKDib& source = extraPass ? thickened : image;
    TRKDib consumed;
    if (!consumed.CopyFromBytes(source.Packed()) || !RunMainRecognition(consumed) || !KeepPhotos(source)) {
        return false;
    }
    if (negative) image.Invert();
    return true;
}

bool TRecognitionRun::RecognisePalette() {
    watch_.status.SetText(LangText("Optymalizacja...", "Packing..."));
    page_.container.Header().backgroundColour = kWhite;
    TRKDib reduced;
    BinarizePalette(reduced, page_.image);
    if (reduced.IsEmpty() || !RunMainRecognition(reduced) || !KeepPhotos(page_.image)) return false;
    // Such a page is shown by its text, photos and pieces.
    page_.image.Release();
    return true;
}

bool TRecognitionRun::RunMainRecognition(TRKDib& image) {
    if (watch_.isCancelled()) return false;
    const TPageHeader& header = page_.container.Header();
    const TRecognitionParams params = {
        header.xReduction, header.yReduction, options_.pieceThreshold, {20, 50, 20, 55}};
    const int32_t result = MainRecognitionProcess(params, image.Handle(), dataPath_.c_str(),
                                                  &page_.container.Page(), watch_.callback, watch_.user);
    NextStage();
    return result != 0 && !watch_.isCancelled();
}

bool TRecognitionRun::KeepPhotos(const TRKDib& source) {
    std::optional<TPG_WndDBFotoList> photos = BuildFotoListBlock(source, page_.container.Page().photos);
    if (photos) page_.photos = std::move(*photos);
    return photos.has_value();
}

bool TRecognitionRun::ShrinkImage() {
    TPageHeader& header = page_.container.Header();
    header.resolutionFactor = static_cast<uint16_t>(options_.resolutionFactor);
    header.resolutionFactor = static_cast<uint16_t>(ResolutionFactor(header));
    if (!page_.HasImage() || header.resolutionFactor == kUnitFactor) return true;

    const int32_t width = page_.image.Width(), height = page_.image.Height();
    page_.image.Scale(header.resolutionFactor * 0.001);
    // An image that could not be scaled, or would have been larger than a page can be, must not be shown as
    // if it had been.
    if (page_.image.Width() == width && page_.image.Height() == height) header.resolutionFactor = kUnitFactor;
    return page_.HasImage();
}

bool TRecognitionRun::Tidy() {
    TOCRContainer& text = page_.container.Page();
    for (LOGFONTA& font : text.fonts) NormalisePageFont(font);
    page_.CompactText();
    page_.container.MarkFilled();
    text.segments.Clear();
    text.objects.Clear();

    // A page whose text cannot be stored could not be kept as it was read.
    const TPageHeader& header = page_.container.Header();
    if (!text.Ok() || !page_.container.FitsImage() || !ShrinkImage() ||
        !page_.pieces.Set(TPG_NBMP::BuildFromPieces(text), header.xReduction, header.yReduction)) {
        return false;
    }
    page_.ComputeExtents();
    page_.container.UpdateImageSize();
    page_.recognised = true;
    return true;
}
