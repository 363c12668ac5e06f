// TOCRSpector: reads touching and broken characters by cutting their picture into cells and asking the tree.
//
//     spector.InitFromList(x1, y1, x2, y2, objects);
//     const int32_t coverage = spector.RecogniseBestFont(allowed);
//     for (const RecognizeItem& item : spector.Buffer()) ...   // boxes count from BoxLeft() and BoxTop()
//     spector.Release();
#pragma once

#include "imaging/components/compact_object.h"
#include "recognition/tree/line_spector.h"
#include "recognition/tree/ocr_tree.h"
#include "recognition/tree/recognize_buffer.h"

class TCompactObjects;

/// Which of the four font rows may be tried.
using TFontRows = std::array<bool, 4>;

/// Boxes are in page pixels, right and bottom exclusive. Every Init does nothing until the last one has been
/// released. Without a tree, or without memory for the picture, nothing is recognised.
class TOCRSpector : public TLineSpector {
public:
    TOCRSpector() = default;
    TOCRSpector(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TCompactObjects& objects,
                const TOCRTree* tree, ObjectState state, int32_t minPixels);
    TOCRSpector(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t minHeight,
                const TCompactObjects& objects, const TOCRTree* tree, ObjectState state, int32_t minPixels);

    /// Not owned.
    void SetTree(const TOCRTree* tree) { tree_ = tree; }
    const TOCRTree* Tree() const { return tree_; }

    /// Paints the objects in this state that have more than `minPixels`.
    void Init(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TCompactObjects& objects, int32_t fontRow,
              ObjectState state, int32_t minPixels);
    void InitWithMinHeight(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t minHeight,
                           const TCompactObjects& objects, int32_t fontRow, ObjectState state,
                           int32_t minPixels);
    /// Paints the live objects of the list.
    void InitFromList(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      const TDataSet<TCompactObject*>& objects);
    /// Takes a picture that is already painted, whose corner lies at (x1, y1).
    void InitFromPicture(int32_t x1, int32_t y1, std::unique_ptr<TBPicture> picture);
    void Release();

    /// Returns the coverage of the first allowed row that covers more than 70 %, or else of the best. The
    /// buffer then holds that row's characters, and it is the current row.
    int32_t RecogniseBestFont(const TFontRows& allowed);
    /// One pass with the current row. Each way of cutting gets the columns that the earlier ones left.
    void CutAndRecognise();
    /// The widths of the buffer's characters, in percent of the columns that have ink.
    int32_t Coverage() const;

    /// The font row with which the tree is walked.
    int32_t CurrentRow() const { return currentRow_; }
    /// False when, for want of memory, some of the picture or of its reading is missing. Ask before Release.
    bool Ok() const;

    const TRecognizeBufor& Buffer() const { return buffer_; }
    int32_t BoxLeft() const { return x1_; }
    int32_t BoxTop() const { return y1_; }

protected:
    void RecogniseCellKind3(const TStemCell& cell) override;
    void RecogniseCellKind4(const TColumnCell& cell) override;
    void RecogniseCellKind10x(const TSegmentCell& cell) override;
    /// What the three have in common: a walk from each sub-root of the kind.
    virtual void RecogniseCell(TreeNodeKind kind, const TGlyphFrame& box);
    virtual bool AcceptCandidate(const RecognizeNode&) { return true; }

private:
    static constexpr int32_t kRecordsPerBlock = 50;

    int32_t CurrentRoot(TreeNodeKind kind) const { return tree_->RootOf(currentRow_, kind); }

    const TOCRTree* tree_ = nullptr;
    TRecognizeBufor buffer_{kRecordsPerBlock};
    TRecognizePatch patch_{kRecordsPerBlock};
    int32_t currentRow_ = 0;
    bool initialised_ = false;
    int32_t x1_ = 0, y1_ = 0;
};
