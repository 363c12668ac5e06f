// TMainOcrEngine: reads the text boxes of one page, one after another, by running the stages of its five
// bases over each. Between boxes it keeps only the page's fonts and what it last learnt about the type face.
#pragma once

#include "recognition/engine/font1_engine.h"
#include "recognition/engine/font2_engine.h"
#include "recognition/engine/line_engine.h"
#include "recognition/engine/text1_engine.h"
#include "recognition/engine/text2_engine.h"

class TBMPScanWriter;
struct TOCRContainer;

class TMainOcrEngine final : public TLineOcrEngine,
                             public TText1OcrEngine,
                             public TText2OcrEngine,
                             public TFont1OcrEngine,
                             public TFont2OcrEngine {
public:
    static constexpr int32_t kStages = static_cast<int32_t>(OcrStage::Idle) + 1;

    /// With a lower limit only the first stages run.
    explicit TMainOcrEngine(int32_t stageLimit = kStages + 1) : stageLimit_(stageLimit) {}

    /// Reads the objects that the stream holds and appends their characters and lines to the result. Those in
    /// a known font are erased from the image. The progress may be null. Returns the number of stages run.
    int32_t RecogniseStream(HGLOBAL image, TPageCompactStream& stream, const TOCRDataBase& bases,
                            TOCRContainer& result, TFontList& fonts, TCascadeProgres* progress);
    /// The same for the objects in a rectangle of the image, whose corners are inclusive.
    int32_t RecogniseDibRegion(HGLOBAL image, const RECT& region, const TOCRDataBase& bases,
                               TOCRContainer& result, TFontList& fonts, TCascadeProgres* progress);

    /// After the last box: gives the result the fonts that its lines name.
    void FillDocumentFonts();
    /// The same, and then the ink that is left in the rectangle as pieces.
    void FinishPage(const RECT& region, int32_t minPixels);

    /// True once memory has run out, so that text, fonts or pieces are missing from the result.
    using TStageEngine::HasLostWork;

    bool RecogniseObjectWithFont(const TCompactObject& object, TClassCandidates& candidates,
                                 int32_t fontClass) override;

private:
    int32_t RunStages();
    void Stage(OcrStage stage);

    void TransferResult();
    void TransferLine(const TUserLine& line, TBMPScanWriter& page);
    static void EraseGlyph(const TCharItem& item, TBMPScanWriter& page);

    TOCRContainer* result_ = nullptr;
    int32_t stageLimit_;
};
