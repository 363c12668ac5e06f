// Reading a group of leftover objects with the spector.
#include "imaging/components/compact_objects.h"
#include "recognition/engine/ocr_data_base.h"
#include "recognition/engine/stage_steps.h"
#include "recognition/engine/text2_engine.h"
#include "recognition/glyphs/character_traits.h"

namespace {

/// A score is the percentage of the group's inked columns that its characters cover.
constexpr int32_t kMinScore = 20;
/// Below this the characters are kept, but say nothing about the font.
constexpr int32_t kConfidentScore = 50;
/// An unread line that is wider than so many times its height is not tried again.
constexpr int32_t kMaxUnreadLineAspect = 10;
constexpr int32_t kGroupRecordsPerBlock = 100;

}  // namespace

void TText2OcrEngine::RecogniseLeftovers(const TRegion& region, std::vector<TCompactObject*> objects,
                                         TLineHeader& line) {
    // Objects may have been used since they were selected, for instance as marks, and must not be
    // read twice.
    std::erase_if(objects, [](const TCompactObject* object) { return !object->IsLive(); });
    if (objects.empty()) return;

    const int32_t middleX = region.box.MiddleX(), middleY = region.box.MiddleY();
    // The box grows from the middle of the region, so it covers that point as well as the objects.
    // With the middle at column 50 and one object in columns 60 to 70, it spans 50 to 70.
    TPixelBox box = {middleX, middleY, middleX, middleY};
    TCompactStack group(kGroupRecordsPerBlock);
    for (TCompactObject* object : objects) {
        box.Enclose(BoxOf(*object));
        // When the group cannot take an object the whole group is given up, and its objects stay
        // live.
        if (!group.Append(object)) return NoteLostWork();
    }

    TFontRows fonts = {};
    for (const TTextItem* neighbour : {region.left, region.right}) {
        // Only the fonts of the neighbours are tried. If neither has a trained font the set stays
        // empty, which RecogniseBox takes to mean all fonts.
        if (neighbour && IsTrainedFont(neighbour->fontClass)) fonts[neighbour->fontClass] = true;
    }
    if (!RecogniseBox(box.Grown(box.Height() / 4), group, line, fonts)) return;

    for (TCompactObject* object : objects) {
        // ObjectsIn passes over used objects, so the next region, which may overlap this one, does
        // not read them again. The line box grows with them and so shapes the bands searched later
        // in this line.
        object->state = ObjectState::Used;
        line.box.Enclose(BoxOf(*object));
    }
}

bool TText2OcrEngine::RecogniseBox(const TPixelBox& box, const TCompactStack& objects, TLineHeader& line,
                                   TFontRows fonts) {
    if (fonts == TFontRows{}) fonts.fill(true);
    SetTree(&bound_.bases->tree);
    InitFromList(box.x1, box.y1, box.x2, box.y2, objects);
    const int32_t score = RecogniseBestFont(fonts);
    // A failure is noted but does not end the reading: characters already in the buffer are still
    // taken if the score allows.
    if (!Ok()) NoteLostWork();
    const bool recognised = Buffer().Count() > 0 && score >= kMinScore;
    // The cells are read from the spector's buffer, so they must be taken before Release.
    if (recognised) TakeCells(line, score);
    Release();
    return recognised;
}

void TText2OcrEngine::TakeCells(TLineHeader& line, int32_t score) {
    for (const RecognizeItem& cell : Buffer()) AddCell(line, cell, score);
}

void TText2OcrEngine::AddCell(TLineHeader& line, const RecognizeItem& cell, int32_t score) {
    // Cells are placed relative to the spector's box: with BoxLeft at 300, a cell that starts at
    // 12 starts at column 312 of the page. Scores from 20 to 49 leave the item without a font.
    TTextItem item = {.line = line.number,
                      .fontClass = score < kConfidentScore ? kNoFont : CurrentRow(),
                      .box = {BoxLeft() + cell.box.left, BoxTop() + cell.box.top, BoxLeft() + cell.box.right,
                              BoxTop() + cell.box.bottom},
                      .slant = cell.reading.slant,
                      .type = ItemType::Spected};
    const char character = cell.reading.character;
    // Case is doubted for fewer characters than in a match of the net: a '2' read here stays a
    // '2', while IsCaseAmbiguous would add a 'z'.
    SetClassCandidates(item.candidates, character, CaseModeOf(IsSizeOnlyCaseChar(character)), false, kNoFont);
    leftovers_.push_back(item);
    line.recognisedWidth += item.box.Width();
}

void TText2OcrEngine::RecoverInsideLines() {
    EnsureIndexed(lines_);
    EnsureIndexed(textItems_);
    EnsureIndexed(lineItems_);
    if (UpdateTextPoorFlag()) return;
    if (WalkLines(lines_, bound_.progress, [this](TLineHeader& line) { CheckLineInside(line); }) == Continue)
        MergeLeftovers();
}

void TText2OcrEngine::CheckLineInside(TLineHeader& line) {
    if (!HasMoreTextItems(line, 0) && HasMoreLineObjects(line, 1)) ScanLineBox(line);
}

void TText2OcrEngine::ScanLineBox(TLineHeader& line) {
    const TPixelBox box = line.box;
    if (box.Width() > kMaxUnreadLineAspect * box.Height()) return;
    CollectInBox({box.x1, box.y1 - box.Height() / 2, box.x2, box.y2 + box.Height() / 6}, line);
}

void TText2OcrEngine::CollectInBox(const TPixelBox& box, TLineHeader& line) {
    // The region has no neighbours, so all fonts are tried.
    RecogniseLeftovers({box}, ObjectsIn(box), line);
}
