// A text box for running single text and font stages, with knowledge bases and lines that the test makes.
#pragma once

#include <map>

#include "imaging/components/compact_streams.h"
#include "recognition/engine/font1_engine.h"
#include "recognition/engine/font2_engine.h"
#include "recognition/engine/ocr_data_base.h"
#include "recognition/engine/text1_engine.h"
#include "recognition/engine/text2_engine.h"
#include "tests/support/page_painter.h"

/// Glyphs of 20 by 20 pixels that the compact-pattern net cannot mistake for each other.
enum class Shape { Ell, Ring, Tee };

class TStageRig : public TText1OcrEngine,
                  public TText2OcrEngine,
                  public TFont1OcrEngine,
                  public TFont2OcrEngine {
public:
    using TStageEngine::bound_, TStageEngine::charItems_, TStageEngine::lineItems_, TStageEngine::lines_,
        TStageEngine::textItems_, TStageEngine::userLines_;

    TStageRig() { bound_ = {page.Handle(), &stream, &bases, &fonts}; }

    void Run(OcrStage first, OcrStage last) {
        for (int32_t stage = int32_t(first); stage <= int32_t(last); ++stage) Run(OcrStage(stage));
    }
    void Run(OcrStage stage) {
        TText1OcrEngine::RunStage(stage);
        TText2OcrEngine::RunStage(stage);
        TFont1OcrEngine::RunStage(stage);
        TFont2OcrEngine::RunStage(stage);
    }

    bool RecogniseObjectWithFont(const TCompactObject& object, TClassCandidates& candidates,
                                 int32_t fontClass) override {
        return RecogniseWithFont(object, candidates, fontClass, kMatchThreshold);
    }

    void Teach(int32_t fontClass, Shape shape, char character) {
        TPagePainter sheet(32, 32);
        Draw(sheet, 2, 2, shape);
        TCompactStream components(sheet.Handle());
        components.Run();
        components.Objects().Reindex();
        TCompactSample sample = TCompactSample::Of(*components.Objects().Get(0));
        sample.head.character = character;
        TCompactAssocDataBase& patterns = bases.compactPatterns;
        int32_t& root = patterns.roots[fontClass];
        if (root == kNoIndex) root = patterns.graph.AddNode(kNoIndex, MakeNode(kCompactRoot));
        patterns.AddLeaf(root, TShortEngram(sample));
    }

    /// Makes the corrector answer so, taking the objects in a rectangle given in percent of the glyph's
    /// height from its centre.
    void Correct(char asked, char answer, TFrameBox taken = {}) {
        const TestRect rects[] = {{taken, 0}};
        const TGlyphFrame percent = {.height = 100, .scale = 100};
        bases.corrector.SetEntry(0, asked, bases.corrector.AddRectNode(kNoIndex, answer, percent, rects));
    }

    /// From x = 20 on.
    void DrawRow(int top, const std::vector<Shape>& shapes, int pitch = 24) {
        for (size_t i = 0; i < shapes.size(); ++i) Draw(page, 20 + int(i) * pitch, top, shapes[i]);
    }

    /// Finds the page's objects, and makes a line of those that are 20 high and have the same top.
    void BuildLines() {
        stream.Run();
        stream.Objects().Reindex();
        std::map<int32_t, TLineHeader*> byTop;
        for (TCompactObject& object : stream.Objects().InStorageOrder()) {
            if (!object.IsLive() || object.Height() != 20) continue;
            TLineHeader*& line = byTop[object.top];
            if (!line) line = lines_.Append({.number = lines_.StoredCount(), .box = BoxOf(object)});
            line->last = lineItems_.Append({.line = line->number, .object = &object});
            line->box.Enclose(BoxOf(object));
            line->itemWidth += object.Width();
        }
    }

    /// The first candidate, or the mark, and the font class of every text item, from left to right: "k0 .0".
    std::string Text() {
        textItems_.Reindex();
        std::string text;
        for (const TTextItem& item : textItems_) {
            if (!text.empty()) text += ' ';
            text += MarkOfType(item.type).value_or(FirstCandidate(item.candidates));
            text += std::to_string(item.fontClass);
        }
        return text;
    }

    int CountLiveObjects() { return int(std::ranges::count_if(stream.Objects(), &TCompactObject::IsLive)); }

    TPagePainter page{400, 200};
    TPageCompactStream stream{page.Handle(), nullptr};
    TOCRDataBase bases;
    TFontList fonts;

private:
    static void Draw(TPagePainter& painter, int left, int top, Shape shape) {
        if (shape == Shape::Ring) return painter.Frame(left, top, 20, 20, 5);
        painter.Rect(left + (shape == Shape::Tee ? 8 : 0), top, 4, 20);
        painter.Rect(left, top + (shape == Shape::Tee ? 0 : 17), 20, 3);
    }
};
