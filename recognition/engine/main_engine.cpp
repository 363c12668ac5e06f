#include "recognition/engine/main_engine.h"

#include "foundation/progress.h"
#include "imaging/components/compact_streams.h"
#include "imaging/image/bmp_scan.h"
#include "recognition/page/leftover_pieces.h"

namespace {

/// Stage s fills the percent of a box from point s to point s + 1. The idle stage reports nothing new.
constexpr int32_t kProgressPoints[TMainOcrEngine::kStages + 1] = {0,  5,  9,  15, 16, 24, 25, 78,  80,
                                                                  93, 94, 95, 96, 97, 98, 99, 100, 0};

/// The spector's boxes are estimates, so the erased box is larger by this share of its height.
constexpr int32_t kSpectedMarginDivisor = 8;

}  // namespace

int32_t TMainOcrEngine::RecogniseStream(HGLOBAL image, TPageCompactStream& stream, const TOCRDataBase& bases,
                                        TOCRContainer& result, TFontList& fonts, TCascadeProgres* progress) {
    bound_ = {.image = image, .stream = &stream, .bases = &bases, .fonts = &fonts, .progress = progress};
    result_ = &result;
    return RunStages();
}

int32_t TMainOcrEngine::RecogniseDibRegion(HGLOBAL image, const RECT& region, const TOCRDataBase& bases,
                                           TOCRContainer& result, TFontList& fonts,
                                           TCascadeProgres* progress) {
    TPageCompactStream stream(image, nullptr);
    stream.SetClip(region);
    stream.Run();
    if (stream.Error() != 0) NoteLostWork();
    const int32_t stages = RecogniseStream(image, stream, bases, result, fonts, progress);
    bound_.stream = nullptr;
    return stages;
}

int32_t TMainOcrEngine::RunStages() {
    const int32_t stages = std::min(stageLimit_, kStages);
    TProgressLevel level(bound_.progress, 100);
    int32_t stage = 0;
    for (; stage < stages && !level.IsCancelled() && !HasLostWork(); ++stage) {
        level.SetSubRange(kProgressPoints[stage], kProgressPoints[stage + 1]);
        Stage(static_cast<OcrStage>(stage));
        level.Report(kProgressPoints[stage + 1]);
    }
    if (stage >= stages) level.Report(100);

    ClearSharedLists();
    ClearPrivateLists();
    return stage;
}

void TMainOcrEngine::Stage(OcrStage stage) {
    TLineOcrEngine::RunStage(stage);
    TText1OcrEngine::RunStage(stage);
    TText2OcrEngine::RunStage(stage);
    TFont1OcrEngine::RunStage(stage);
    TFont2OcrEngine::RunStage(stage);
    if (stage == OcrStage::TransferResult) TransferResult();
}

bool TMainOcrEngine::RecogniseObjectWithFont(const TCompactObject& object, TClassCandidates& candidates,
                                             int32_t fontClass) {
    return RecogniseWithFont(object, candidates, fontClass, kMatchThreshold);
}

void TMainOcrEngine::TransferResult() {
    TBMPScanWriter page(bound_.image);
    for (const TUserLine& line : userLines_) TransferLine(line, page);
    if (!result_->Ok()) NoteLostWork();
}

void TMainOcrEngine::TransferLine(const TUserLine& line, TBMPScanWriter& page) {
    TTextData& text = result_->text;
    const int32_t first = text.Count();
    for (int32_t index = line.first; index <= line.last; ++index) {
        const TCharItem& item = *charItems_.Get(index);
        if (item.shown == kRejectCharacter) continue;
        if (line.font.fontClass != kNoFont) EraseGlyph(item, page);
        text.Append({static_cast<uint8_t>(item.shown), static_cast<int16_t>(item.placement.originX),
                     static_cast<int16_t>(item.box.x1), static_cast<int16_t>(item.box.x2)});
    }
    const int32_t last = text.Count() - 1;
    if (last >= first) result_->lines.Append({first, last, line.fontIndex, line.box.x1, line.cellTop});
}

void TMainOcrEngine::EraseGlyph(const TCharItem& item, TBMPScanWriter& page) {
    const int32_t margin = item.type == ItemType::Spected ? item.box.Height() / kSpectedMarginDivisor : 0;
    const TPixelBox erased = item.box.Grown(margin);
    page.EraseRect(erased.x1, erased.y1, erased.x2, erased.y2);
}

void TMainOcrEngine::FillDocumentFonts() {
    if (!result_) return;
    for (int32_t index = 0; index < bound_.fonts->Count(); ++index) {
        if (LOGFONTA* font = result_->fonts.GrowTo(index)) *font = GetMaskLogFont(*bound_.fonts->Get(index));
    }
}

void TMainOcrEngine::FinishPage(const RECT& region, int32_t minPixels) {
    if (!result_) return;
    FillDocumentFonts();
    if (!ExtractPiecesInRect(*result_, bound_.image, region, minPixels) || !result_->Ok()) NoteLostWork();
}
