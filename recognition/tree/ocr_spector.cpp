/*
 * Paints the chosen objects into one picture, has the base class cut it into cells, and walks the
 * tree from each cell it is handed. A character that is accepted goes into the buffer and closes
 * its columns, so the order of the cuts decides which kind of cell gets a stroke first. Trying
 * several font rows repeats this on the same picture, with the buffer and the column tags reset in
 * between.
 */
#include "recognition/tree/ocr_spector.h"

#include "imaging/components/compact_objects.h"

namespace {

/// A font row that covers more is taken without trying the others.
constexpr int32_t kGoodCoverage = 70;

}  // namespace

TOCRSpector::TOCRSpector(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TCompactObjects& objects,
                         const TOCRTree* tree, ObjectState state, int32_t minPixels)
    : TOCRSpector(x1, y1, x2, y2, 0, objects, tree, state, minPixels) {}

TOCRSpector::TOCRSpector(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t minHeight,
                         const TCompactObjects& objects, const TOCRTree* tree, ObjectState state,
                         int32_t minPixels)
    : tree_(tree) {
    InitWithMinHeight(x1, y1, x2, y2, minHeight, objects, 0, state, minPixels);
}

void TOCRSpector::Init(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TCompactObjects& objects,
                       int32_t fontRow, ObjectState state, int32_t minPixels) {
    // InitFromPicture asks this too, but by then the painting would be wasted, and the font row
    // below would still change under the picture in use.
    if (initialised_) return;
    auto picture = std::make_unique<TBPicture>(x1, y1, x2, y2);
    for (const TCompactObject& object : objects.InStorageOrder()) {
        if (object.state == state && object.pixelCount > minPixels) picture->PaintObject(&object, x1, y1);
    }
    InitFromPicture(x1, y1, std::move(picture));
    currentRow_ = fontRow;
}

void TOCRSpector::InitWithMinHeight(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t minHeight,
                                    const TCompactObjects& objects, int32_t fontRow, ObjectState state,
                                    int32_t minPixels) {
    Init(x1, y1, x2, y2, objects, fontRow, state, minPixels);
    // Comes after Init, because setting the picture can replace the reference height with the
    // picture's own longest lone run.
    RaiseReferenceHeight(minHeight);
}

void TOCRSpector::InitFromList(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                               const TDataSet<TCompactObject*>& objects) {
    auto picture = std::make_unique<TBPicture>(x1, y1, x2, y2);
    for (const TCompactObject* object : objects) {
        if (object && object->IsLive()) picture->PaintObject(object, x1, y1);
    }
    InitFromPicture(x1, y1, std::move(picture));
}

void TOCRSpector::InitFromPicture(int32_t x1, int32_t y1, std::unique_ptr<TBPicture> picture) {
    if (initialised_) return;
    initialised_ = true;
    x1_ = x1;
    y1_ = y1;
    SetPicture(std::move(picture));
}

void TOCRSpector::Release() {
    DropPicture();
    buffer_.Clear();
    patch_.Clear();
    initialised_ = false;
}

int32_t TOCRSpector::RecogniseBestFont(const TFontRows& allowed) {
    if (!tree_ || !initialised_) return 0;
    std::vector<RecognizeItem> bestItems;
    int32_t bestCoverage = 0, bestRow = 0;
    for (int32_t row = 0; row < std::ssize(allowed); ++row) {
        if (!allowed[row]) continue;
        // Characters accepted for an earlier row still fill the buffer and keep their columns
        // closed, so both are undone before this row is cut.
        if (bestCoverage > 0) {
            buffer_.Clear();
            OpenInkColumns();
        }
        currentRow_ = row;
        CutAndRecognise();
        const int32_t coverage = Coverage();
        // The buffer and the current row are already this row's, so nothing has to be restored. A
        // coverage of 71 stops here, while 70 goes on to the next row.
        if (coverage > kGoodCoverage) return coverage;
        // On a tie the earlier row stays: coverages of 55, 60 and 60 keep the second.
        if (coverage <= bestCoverage) continue;
        bestItems.assign(buffer_.InStorageOrder().begin(), buffer_.InStorageOrder().end());
        bestCoverage = coverage;
        bestRow = row;
    }
    // By now the buffer may hold a later, weaker row. The best one is put back from its copy,
    // which spares a second cutting.
    if (bestCoverage > 0) {
        currentRow_ = bestRow;
        buffer_.Clear();
        for (const RecognizeItem& item : bestItems) buffer_.Append(item);
        buffer_.Reindex();
    }
    return bestCoverage;
}

void TOCRSpector::CutAndRecognise() {
    if (!tree_ || !initialised_) return;
    using enum TreeNodeKind;
    // A cut is skipped when the current row has no root for its cells. One root of the three is
    // enough for the multi-run cut, which finds cells of two, three and four runs in the same
    // pass.
    const auto hasRoot = [this](TreeNodeKind kind) { return CurrentRoot(kind) >= 0; };
    if (hasRoot(TwoRunCell) || hasRoot(ThreeRunCell) || hasRoot(FourRunCell)) CutCellsKind10x();
    if (hasRoot(SolidCell)) CutCellsKind4();
    if (hasRoot(StemCell)) CutCellsKind3();
}

bool TOCRSpector::Ok() const {
    // The picture is asked only while one is held, since PictureIsWhole dereferences pointers that
    // Release has reset.
    return buffer_.Error() == ErrorWord::None && patch_.Error() == ErrorWord::None &&
           (!initialised_ || PictureIsWhole());
}

int32_t TOCRSpector::Coverage() const {
    if (buffer_.Count() == 0) return 0;
    int32_t covered = 0;
    for (const RecognizeItem& item : buffer_) covered += item.box.right - item.box.left;
    // An item comes from a cell, and a cell from ink.
    return covered * 100 / InkColumnCount();
}

void TOCRSpector::RecogniseCellKind3(const TStemCell& cell) {
    RecogniseCell(TreeNodeKind::StemCell, CellBox(cell));
}

void TOCRSpector::RecogniseCellKind4(const TColumnCell& cell) {
    RecogniseCell(TreeNodeKind::SolidCell, CellBox(cell));
}

void TOCRSpector::RecogniseCellKind10x(const TSegmentCell& cell) {
    const TreeNodeKind kind = MultiRunKind(cell.runs);
    if (IsCellKind(kind)) RecogniseCell(kind, CellBox(cell));
}

void TOCRSpector::RecogniseCell(TreeNodeKind kind, const TGlyphFrame& box) {
    if (!tree_) return;
    const TOCRNode root = tree_->GetNode(CurrentRoot(kind));
    std::optional<RecognizeNode> inserted;
    for (int32_t k = 0;;) {
        const TOCRNode subRoot = tree_->NextChild(root, k);
        // NextChild moves k on and sets it to -1 when no child is left; the node it returned with
        // that is not looked at.
        if (k == -1) break;
        if (subRoot.kind != kind) continue;
        // Without this, a walk that finds nothing would yield the last character of the previous
        // sub-root's walk.
        patch_.Clear();
        tree_->RecogniseCell(subRoot.vertex, box, *this, patch_);
        const std::optional<RecognizeNode> node = patch_.LastValidNode();
        if (node && AcceptCandidate(*node) && buffer_.Insert(*node)) inserted = node;
    }
    // Closing waits until each sub-root of the kind has had its walk. If several characters went
    // in, the last one's box decides.
    if (inserted) CloseColumns(inserted->box.left, inserted->box.right);
}
